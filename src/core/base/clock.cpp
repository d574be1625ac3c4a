/*
 * Gives the calendar and monotonic clocks, each of which a test can override by swapping an atomic
 * hook, and formats a time as fixed-width local text with its own English day and month names.
 */
#include "base/clock.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>

namespace orvane {
namespace {

std::atomic<ClockHook> gClockHook{nullptr};
std::atomic<MonotonicHook> gMonotonicHook{nullptr};

}  // namespace

uint32_t CurrentTime() {
  // The hook is loaded once into a local, so one cleared by another thread between the test and
  // the call is never called as null.
  if (const ClockHook hook = gClockHook.load()) return hook();
  return static_cast<uint32_t>(std::time(nullptr));
}

void SetClockHook(ClockHook hook) { gClockHook = hook; }

void SetMonotonicHook(MonotonicHook hook) { gMonotonicHook = hook; }

int64_t MonotonicMilliseconds() {
  if (const MonotonicHook hook = gMonotonicHook.load()) return hook();
  return std::chrono::duration_cast<std::chrono::milliseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void LocalTimeText(uint32_t seconds, char (&out)[kLocalTimeTextSize]) {
  static constexpr const char* kDays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const std::time_t time = seconds;
  std::tm local{};
  // When the time cannot be converted, a zeroed tm prints as "Sun Jan  0 00:00:00 1900".
  if (!localtime_r(&time, &local)) local = std::tm{};
  // Each field is brought into its printed width, so the text is always 24 characters.
  const auto bounded = [](int value, unsigned limit) { return static_cast<unsigned>(value) % limit; };
  // "%.3s" caps each name at three letters; with the bounded fields this gives 24 characters, the
  // newline and the zero, which exactly fill out's 26.
  std::snprintf(out, sizeof out, "%.3s %.3s%3u %.2u:%.2u:%.2u %u\n", kDays[bounded(local.tm_wday, 7)],
                kMonths[bounded(local.tm_mon, 12)], bounded(local.tm_mday, 100), bounded(local.tm_hour, 100),
                bounded(local.tm_min, 100), bounded(local.tm_sec, 100), bounded(local.tm_year + 1900, 10000));
}

}  // namespace orvane
