#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace orvane::test {
namespace {

constexpr int kStartMilliseconds = 10000;

// The display number Xvfb writes to the descriptor named by -displayfd once it serves.
std::string ReadDisplayNumber(int fd) {
  std::string number;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMilliseconds);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd wait{fd, POLLIN, 0};
    if (poll(&wait, 1, 100) <= 0) continue;
    char c;
    const ssize_t n = read(fd, &c, 1);
    if (n <= 0 || c == '\n') break;
    number += c;
  }
  return number;
}

}  // namespace

std::string VirtualDisplay::Unavailable(bool withWindowManager) {
  if (!ProgramOnPath("Xvfb")) return "Xvfb is not installed (scripts/setup installs it)";
  if (withWindowManager && !ProgramOnPath("openbox"))
    return "openbox is not installed (scripts/setup installs it)";
  return "";
}

bool VirtualDisplay::Start(bool withWindowManager, int width, int height) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const bool started = server_.Start("Xvfb", {"-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                                     {}, "/dev/null", ready[1]);
  close(ready[1]);
  if (!started) {
    close(ready[0]);
    return false;
  }
  const std::string number = ReadDisplayNumber(ready[0]);
  close(ready[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  if (!withWindowManager) return true;

  // openbox runs the program named by --startup once it manages the screen.
  char marker[] = "/tmp/orvane-wm-XXXXXX";
  const int markerFd = mkstemp(marker);
  if (markerFd < 0) return false;
  close(markerFd);
  unlink(marker);
  if (!windowManager_.Start("openbox", {"--sm-disable", "--startup", std::string("touch ") + marker},
                            {{"DISPLAY", name_}}, "/dev/null")) {
    return false;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMilliseconds);
  while (access(marker, F_OK) != 0) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  unlink(marker);
  return true;
}

void VirtualDisplay::Kill() {
  windowManager_.Signal(SIGTERM);
  server_.Signal(SIGTERM);
  windowManager_.WaitForExit(5000);
  server_.WaitForExit(5000);
}

}  // namespace orvane::test
