#pragma once
// The one wait of the tests without an event loop: until a condition holds that another
// thread (the port reader, a child program) makes true. The time limit only bounds a
// failure; a test never waits for time to pass.

#include <chrono>
#include <functional>
#include <thread>

namespace orvane::test {

inline bool WaitUntil(const std::function<bool()>& done, int timeoutMs = 5000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

}  // namespace orvane::test
