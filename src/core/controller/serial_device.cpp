/*
 * Opens a serial path non-blocking, claims it exclusively with TIOCEXCL and sets raw 9600 baud 8N1
 * with no flow control; the claim is undone before close. Writes loop on the non-blocking
 * descriptor and wait in poll() for POLLOUT until a deadline that grows with the byte count.
 * DevicePathForPort maps configured names to device paths and hands DEMO to a hook set through
 * SetDemoDeviceHook.
 */
#include "controller/serial_device.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>

#include "base/debug_log.h"

namespace orvane {
namespace {

constexpr int kWriteConstantMs = 1000;
constexpr int kWriteMsPerByte = 1;
// With at most six digits the number peaks at 999999, so number * 10 stays inside int.
constexpr int kMaxPortDigits = 6;  // keeps the port number inside an int

bool ConfigureLine(int fd) {
  termios tio;
  if (tcgetattr(fd, &tio) != 0) return false;
  cfmakeraw(&tio);
  // CSIZE is cleared before CS8 is set; parity, the second stop bit and hardware flow control are
  // turned off.
  tio.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  // CLOCAL makes the line ignore the modem control lines such as carrier; CREAD enables the
  // receiver.
  tio.c_cflag |= CS8 | CLOCAL | CREAD;
  tio.c_iflag &= ~(IXON | IXOFF | IXANY);
  // Reads return at once with whatever is queued; the reader waits in poll() instead.
  tio.c_cc[VMIN] = 0;
  tio.c_cc[VTIME] = 0;
  if (cfsetispeed(&tio, B9600) != 0 || cfsetospeed(&tio, B9600) != 0) return false;
  return tcsetattr(fd, TCSANOW, &tio) == 0;
}

void SetModemLine(int fd, int line, bool on) {
  // Pseudo-terminals have no modem lines, so a failure here is expected and harmless.
  (void)ioctl(fd, on ? TIOCMBIS : TIOCMBIC, &line);
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  const std::size_t length = std::strlen(prefix);
  if (text.size() < length) return false;
  for (std::size_t i = 0; i < length; ++i) {
    // Only the text side is uppercased, so each prefix must be written in upper case, as "COM" and
    // kDemoPortName are.
    if (std::toupper(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

DemoDeviceHook gDemoDeviceHook = nullptr;

}  // namespace

void SetDemoDeviceHook(DemoDeviceHook hook) { gDemoDeviceHook = hook; }

int OpenSerialDevice(const std::string& path) {
  if (path.empty()) return -1;
  // O_NONBLOCK keeps open from waiting for carrier; O_NOCTTY keeps the port from becoming the
  // controlling terminal.
  const int fd = open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    DebugFailure("cannot open port", path, errno);
    return -1;
  }
  if (ioctl(fd, TIOCEXCL) != 0) {
    DebugFailure("cannot claim port", path, errno);
    close(fd);
    return -1;
  }
  if (!ConfigureLine(fd)) {
    DebugFailure("cannot set 9600 8N1 on port", path, errno);
    close(fd);
    return -1;
  }
  return fd;
}

void CloseSerialDevice(int fd) {
  if (fd < 0) return;
  // The exclusive claim belongs to the device, not the descriptor: left set, it would
  // refuse the next open while another holder (such as the simulator) keeps the line up.
  (void)ioctl(fd, TIOCNXCL);
  close(fd);
}

void SetRts(int fd, bool on) { SetModemLine(fd, TIOCM_RTS, on); }
void SetDtr(int fd, bool on) { SetModemLine(fd, TIOCM_DTR, on); }

bool WriteWithTimeout(int fd, const char* data, std::size_t count) {
  using Clock = std::chrono::steady_clock;
  const auto deadline =
      Clock::now() + std::chrono::milliseconds(kWriteConstantMs + kWriteMsPerByte * static_cast<long>(count));
  std::size_t done = 0;
  while (done < count) {
    const ssize_t wrote = write(fd, data + done, count - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    // EINTR retries at once. EAGAIN, or a write of 0 bytes, falls through to wait for room.
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0 && errno != EAGAIN) {
      DebugFailure("cannot write to port", "fd " + std::to_string(fd), errno);
      return false;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      DebugLog("write to port timed out with %zu of %zu bytes sent", done, count);
      return false;
    }
    pollfd waitFor{fd, POLLOUT, 0};
    // Each wait uses only the time that remains, so repeated waits never pass the deadline.
    const int ready = poll(&waitFor, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    // A result of 0 means the deadline passed with no room; error, hangup or invalid events mean
    // the device cannot take bytes.
    if (ready <= 0 || (waitFor.revents & (POLLERR | POLLHUP | POLLNVAL)) != 0) {
      DebugLog("port stopped taking bytes (poll %d, events 0x%X)", ready,
               static_cast<unsigned>(waitFor.revents));
      return false;
    }
  }
  return true;
}

std::string DevicePathForPort(const std::string& name) {
  if (!name.empty() && name[0] == '/') return name;
  // The exact length plus the prefix test matches "demo" but not "DEMO2"; without a hook the
  // result is empty.
  if (name.size() == std::strlen(kDemoPortName) && StartsWithNoCase(name, kDemoPortName)) {
    return gDemoDeviceHook ? gDemoDeviceHook() : std::string();
  }
  // The Windows device prefix is stripped, so "\\.\COM3" and "COM3" map alike.
  std::string rest = StartsWithNoCase(name, "\\\\.\\") ? name.substr(4) : name;
  if (!StartsWithNoCase(rest, "COM")) return {};
  rest = rest.substr(3);
  if (rest.empty() || rest.size() > kMaxPortDigits) return {};
  int number = 0;
  for (const char c : rest) {
    if (c < '0' || c > '9') return {};
    number = number * 10 + (c - '0');
  }
  // COM0 is refused; COM1 maps to /dev/ttyS0 and COM12 to /dev/ttyS11.
  if (number < 1) return {};
  return "/dev/ttyS" + std::to_string(number - 1);
}

}  // namespace orvane
