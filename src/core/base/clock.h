#pragma once

#include <cstdint>

namespace orvane {

// The calendar time in seconds since 1970, as records and the recording header hold it.
uint32_t CurrentTime();

// Milliseconds of a clock that only moves forward, for measuring how long something took.
int64_t MonotonicMilliseconds();

// Tests that run a survey faster than the wall clock answer CurrentTime() themselves
// while a hook is installed; nullptr returns to the system's clock.
using ClockHook = uint32_t (*)();
void SetClockHook(ClockHook hook);

// The same for MonotonicMilliseconds(), which a print job measures its progress by.
using MonotonicHook = int64_t (*)();
void SetMonotonicHook(MonotonicHook hook);

// The standard 24-character local-time text and its line break, "Thu Jan  1 00:00:00 1970\n",
// in English whatever the desktop's language; the time of day is characters 11 to 18.
constexpr int kLocalTimeTextSize = 26;
constexpr int kTimeOfDayOffset = 11;
constexpr int kTimeOfDayLength = 8;
void LocalTimeText(uint32_t seconds, char (&out)[kLocalTimeTextSize]);

}  // namespace orvane
