#include "base/status_line.h"

#include <algorithm>
#include <condition_variable>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "base/debug_log.h"
#include "base/shell.h"
#include "base/state_word.h"

namespace orvane {
namespace {

// Texts from other threads wait here, in a fixed ring, until the user-interface thread
// shows them. A sender blocks only while its own text is unshown.
struct StatusRelay {
  static constexpr int kSlots = 32;
  std::mutex drain;  // one drainer at a time, so each text is shown once and in order
  std::mutex lock;
  std::condition_variable changed;
  char text[kSlots][kStatusTextSize];
  uint64_t posted = 0;  // texts handed over so far
  uint64_t shown = 0;   // texts shown so far
};

// Never destroyed: a reader thread still running while the program ends may hand over a
// text after every static object has gone.
StatusRelay& Relay() {
  static StatusRelay* const relay = new StatusRelay;
  return *relay;
}

void PostFromOtherThread(const char* text) {
  StatusRelay& relay = Relay();
  uint64_t ticket;
  {
    std::unique_lock guard(relay.lock);
    relay.changed.wait(guard, [&] { return relay.posted - relay.shown < StatusRelay::kSlots; });
    std::strcpy(relay.text[relay.posted % StatusRelay::kSlots], text);
    ticket = ++relay.posted;
  }
  GetShell().WakeStatusRelay();
  std::unique_lock guard(relay.lock);
  relay.changed.wait(guard, [&] { return relay.shown >= ticket; });
}

}  // namespace

void DrainStatusRelay() {
  StatusRelay& relay = Relay();
  std::lock_guard drainer(relay.drain);
  std::unique_lock guard(relay.lock);
  while (relay.shown < relay.posted) {
    const uint64_t next = relay.shown;
    char text[kStatusTextSize];
    std::strcpy(text, relay.text[next % StatusRelay::kSlots]);
    guard.unlock();
    GetShell().SetStatusText(0, text);
    guard.lock();
    // Texts dropped meanwhile count as shown already.
    relay.shown = std::max(relay.shown, next + 1);
    relay.changed.notify_all();
  }
}

void DropWaitingStatusTexts() {
  StatusRelay& relay = Relay();
  std::lock_guard guard(relay.lock);
  for (uint64_t text = relay.shown; text < relay.posted; ++text) {
    DebugLog("status text not shown, the windows have gone: %s", relay.text[text % StatusRelay::kSlots]);
  }
  relay.shown = relay.posted;
  relay.changed.notify_all();
}

void StatusMessage(const char* format, ...) {
  char text[kStatusTextSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  if (!OnUiThread()) {
    PostFromOtherThread(text);
    return;
  }
  DrainStatusRelay();  // earlier texts from other threads first
  GetShell().SetStatusText(0, text);
}

void SetStatusPart(int part, const char* text) { GetShell().SetStatusText(part, text); }

std::string DisplayFileName(const std::string& path) {
  if (TestState(STATE_SHOW_PATH)) return path;
  const auto cut = path.find_last_of("/\\");
  return cut == std::string::npos ? path : path.substr(cut + 1);
}

}  // namespace orvane
