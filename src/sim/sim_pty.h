#pragma once
// Serves a simulated controller on the master side of a pseudo-terminal, in real time,
// so the application's own serial code talks to it through the slave device.

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>

namespace orvane::sim {

class PtyController {
 public:
  explicit PtyController(uint32_t seed = 1) : seed_(seed) {}
  ~PtyController();
  PtyController(const PtyController&) = delete;
  PtyController& operator=(const PtyController&) = delete;

  // Creates the pseudo-terminal and starts serving; false when no pseudo-terminal can be
  // had. Starting a running controller changes nothing.
  bool Start();
  void Stop();
  const std::string& DevicePath() const { return devicePath_; }

 private:
  void Serve();

  uint32_t seed_;
  int master_ = -1;
  int slaveKeeper_ = -1;  // keeps the line up while the application closes and reopens it
  std::string devicePath_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// The controller behind the port name "DEMO": started on first use and kept for the
// rest of the run. Returns its device path, or "" when it cannot start.
std::string DemoControllerDevice();

}  // namespace orvane::sim
