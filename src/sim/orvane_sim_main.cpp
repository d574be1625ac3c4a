// orvane-sim: serves a simulated survey controller on a pseudo-terminal and prints the
// device path to give the application as its port, then runs until SIGINT or SIGTERM.

#include <signal.h>

#include <cstdio>

#include "sim/sim_pty.h"

int main() {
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
