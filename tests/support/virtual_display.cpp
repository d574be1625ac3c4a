#include "virtual_display.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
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

// A window manager names its own check window on the root window once it has taken the
// screen; windows mapped from then on are managed.
bool WindowManagerServes(const std::string& display) {
  const std::string command = "xprop -display " + display + " -root _NET_SUPPORTING_WM_CHECK 2>/dev/null";
  FILE* xprop = popen(command.c_str(), "r");
  if (!xprop) return false;
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, xprop) != nullptr;
  pclose(xprop);
  return read && std::string(line).find("window id") != std::string::npos;
}

}  // namespace

std::string VirtualDisplay::Unavailable(const std::string& windowManager) {
  if (!ProgramOnPath("Xvfb")) return "Xvfb is not installed (scripts/setup installs it)";
  if (windowManager.empty()) return "";
  if (!ProgramOnPath(windowManager)) return windowManager + " is not installed (scripts/setup installs it)";
  if (!ProgramOnPath("xprop")) return "xprop is not installed (scripts/setup installs it)";
  return "";
}

bool VirtualDisplay::Start(const std::string& windowManager, int width, int height) {
  int ready[2];
  if (pipe2(ready, O_CLOEXEC) != 0) return false;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  // -noreset: without it the server resets when its last client leaves, and a window
  // manager that connects while the readiness check's xprop is leaving finds no display.
  const bool started =
      server_.Start("Xvfb", {"-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"}, {},
                    "/dev/null", ready[1]);
  close(ready[1]);
  if (!started) {
    close(ready[0]);
    return false;
  }
  const std::string number = ReadDisplayNumber(ready[0]);
  close(ready[0]);
  if (number.empty()) return false;
  name_ = ":" + number;
  if (windowManager.empty()) return true;

  // Without a session manager to talk to: openbox would otherwise look for one.
  const std::vector<std::string> arguments =
      windowManager == "openbox" ? std::vector<std::string>{"--sm-disable"} : std::vector<std::string>{};
  if (!windowManager_.Start(windowManager, arguments, {{"DISPLAY", name_}}, "/dev/null")) return false;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartMilliseconds);
  while (!WindowManagerServes(name_)) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

void VirtualDisplay::Kill() {
  windowManager_.Signal(SIGTERM);
  server_.Signal(SIGTERM);
  windowManager_.WaitForExit(5000);
  server_.WaitForExit(5000);
}

}  // namespace orvane::test
