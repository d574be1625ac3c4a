// orvane-sim: serves a simulated survey controller on a pseudo-terminal and prints the
// device path to give the application as its port, then runs until SIGINT or SIGTERM.

#include <signal.h>

#include <cstdio>
#include <cstring>

#include "sim/sim_pty.h"

namespace {

constexpr const char* kUsage =
    "Usage: orvane-sim\n"
    "Serves a simulated survey controller on a pseudo-terminal and prints its device path.\n"
    "Name that path as \"PC Port\" in section \"Port\" of ORVANE.ini to use it.\n"
    "Runs until interrupted (Ctrl+C) or sent SIGTERM.\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1) {
    const bool help = std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0;
    std::fputs(kUsage, help ? stdout : stderr);
    if (!help) std::fprintf(stderr, "orvane-sim: unknown argument '%s'\n", argv[1]);
    return help ? 0 : 2;
  }
  // Blocked before the serving thread starts, so only sigwait below ever sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  orvane::sim::PtyController controller;
  if (!controller.Start()) {
    std::fprintf(stderr, "orvane-sim: no pseudo-terminal available\n");
    return 1;
  }
  std::printf("%s\n", controller.DevicePath().c_str());
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  controller.Stop();
  return 0;
}
