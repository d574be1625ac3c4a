#include "sim/sim_pty.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <system_error>

#include "sim/sim_controller.h"

namespace orvane::sim {

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kPollInterval = std::chrono::milliseconds(50);
constexpr std::size_t kMaxUnsent = 65536;

void CloseIfOpen(int* fd) {
  if (*fd >= 0) close(*fd);
  *fd = -1;
}

// Writes what the master takes now. When nobody has read the line for a long time the
// queued output is given up, as it would be on a line nobody listens to.
void WriteSome(int fd, std::string* unsent) {
  while (!unsent->empty()) {
    const ssize_t n = write(fd, unsent->data(), unsent->size());
    if (n <= 0) break;
    unsent->erase(0, static_cast<std::size_t>(n));
  }
  if (unsent->size() > kMaxUnsent) unsent->clear();
}

bool MakeRaw(int fd) {
  termios settings{};
  if (tcgetattr(fd, &settings) != 0) return false;
  cfmakeraw(&settings);
  cfsetispeed(&settings, B9600);
  cfsetospeed(&settings, B9600);
  return tcsetattr(fd, TCSANOW, &settings) == 0;
}

}  // namespace

PtyController::~PtyController() { Stop(); }

bool PtyController::Start() {
  if (thread_.joinable()) return true;
  master_ = posix_openpt(O_RDWR | O_NOCTTY);
  if (master_ < 0) return false;
  char name[256];
  const bool ready = fcntl(master_, F_SETFD, FD_CLOEXEC) == 0 && fcntl(master_, F_SETFL, O_NONBLOCK) == 0 &&
                     grantpt(master_) == 0 && unlockpt(master_) == 0 &&
                     ptsname_r(master_, name, sizeof name) == 0;
  if (ready) slaveKeeper_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  // Raw before the first byte flows: a cooked line would echo the application's frames
  // back to it and turn CR into LF.
  if (slaveKeeper_ < 0 || !MakeRaw(slaveKeeper_)) {
    Stop();
    return false;
  }
  devicePath_ = name;
  stop_ = false;
  try {
    thread_ = std::thread(&PtyController::Serve, this);
  } catch (const std::system_error&) {
    Stop();
    return false;
  }
  return true;
}

void PtyController::Stop() {
  if (thread_.joinable()) {
    stop_ = true;
    thread_.join();
  }
  CloseIfOpen(&master_);
  CloseIfOpen(&slaveKeeper_);
}

void PtyController::Serve() {
  SimController controller(seed_);
  std::string unsent;
  Clock::time_point nextTick = Clock::now() + std::chrono::seconds(1);
  char buffer[1024];
  while (!stop_) {
    const Clock::time_point now = Clock::now();
    if (now >= nextTick) {
      controller.Tick();
      nextTick += std::chrono::seconds(1);
      // After a stall the controller carries on from now instead of catching up in a burst.
      if (nextTick <= now) nextTick = now + std::chrono::seconds(1);
    }
    unsent += controller.TakeOutput();
    WriteSome(master_, &unsent);

    // A serial port forgets its exclusive use at its last close; a pseudo-terminal keeps it
    // while its master is open, so an application without privileges that had closed the
    // port could never open it again. The simulated line has one user: it is not kept.
    ioctl(slaveKeeper_, TIOCNXCL);

    const auto untilTick = std::chrono::duration_cast<std::chrono::milliseconds>(nextTick - now);
    pollfd watch{master_, POLLIN, 0};
    if (poll(&watch, 1, static_cast<int>(std::min(untilTick, kPollInterval).count()) + 1) <= 0) continue;
    if ((watch.revents & POLLIN) != 0) {
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n > 0) {
        controller.Receive(buffer, static_cast<std::size_t>(n));
        continue;
      }
    }
    // A hang-up or an error with nothing to read would wake poll at once: wait instead.
    std::this_thread::sleep_for(kPollInterval);
  }
}

std::string DemoControllerDevice() {
  static std::mutex lock;
  static PtyController demo;
  std::lock_guard<std::mutex> guard(lock);
  if (!demo.Start()) return "";
  return demo.DevicePath();
}

}  // namespace orvane::sim
