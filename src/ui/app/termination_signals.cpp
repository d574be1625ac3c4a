/*
 * Turns SIGTERM, SIGINT and SIGHUP into EndRequested through a self-pipe. The handler writes one
 * byte, and a socket notifier on the read end wakes the event loop, where the lambda emits the
 * signal. The first delivery restores the earlier handlers.
 */
#include "ui/app/termination_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>

namespace orvane::ui {
namespace {

// A signal handler may only write a byte: the pipe carries it to the event loop.
int gSignalPipe[2] = {-1, -1};

void OnSignal(int) {
  // write may change errno, which the interrupted code could be relying on.
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t ignored = write(gSignalPipe[1], &byte, 1);
  errno = saved;
}

}  // namespace

TerminationSignals::TerminationSignals() {
  // Non-blocking, so a full pipe drops the byte instead of stalling the handler. Without a pipe no
  // handler is installed, and the destructor does nothing.
  if (pipe2(gSignalPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  notifier_ = new QSocketNotifier(gSignalPipe[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] {
    char bytes[16];
    // Every pending byte is drained, so several signals give one wake-up.
    while (read(gSignalPipe[0], bytes, sizeof bytes) > 0) {
    }
    if (caught_) return;
    caught_ = true;
    Restore();
    emit EndRequested();
  });
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  // System calls the signal interrupts are restarted rather than failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous_[i]);
}

TerminationSignals::~TerminationSignals() {
  if (!notifier_) return;
  if (!caught_) Restore();
  delete notifier_;
  close(gSignalPipe[0]);
  close(gSignalPipe[1]);
  gSignalPipe[0] = gSignalPipe[1] = -1;
}

void TerminationSignals::Restore() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous_[i], nullptr);
}

}  // namespace orvane::ui
