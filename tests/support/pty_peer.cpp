/*
 * Plays the controller end of a pseudo-terminal pair for link tests. Fill is the one place bytes
 * are read, appending them to pending_; ReadBytes, ReadQuiet and ReadFrame take from that buffer,
 * so bytes past one frame wait for the next call. Frames are built and checked with a table-driven
 * CRC of the body, printed as two hex digits.
 */
#include "pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <cstdio>

#include "data/settings_file.h"

namespace orvane::test {
namespace {

// CRC-8/MAXIM by table, built from the reflected polynomial.
std::array<uint8_t, 256> MakeCrcTable() {
  std::array<uint8_t, 256> table{};
  for (int i = 0; i < 256; ++i) {
    uint8_t crc = static_cast<uint8_t>(i);
    // Each entry is the byte's CRC after eight shifts, so Crc can handle a whole byte with one
    // lookup.
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? static_cast<uint8_t>((crc >> 1) ^ 0x8C) : crc >> 1;
    table[static_cast<std::size_t>(i)] = crc;
  }
  return table;
}

const std::array<uint8_t, 256> kCrcTable = MakeCrcTable();

void MakeRaw(int fd) {
  termios tio;
  if (tcgetattr(fd, &tio) != 0) return;
  // Raw mode turns off echo, line editing and CR translation, so bytes pass both ways unchanged.
  cfmakeraw(&tio);
  tcsetattr(fd, TCSANOW, &tio);
}

int MillisecondsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  // Clamped at zero, so a passed deadline makes poll return at once rather than waiting forever on
  // a negative time.
  return static_cast<int>(
      std::max<long>(0, std::chrono::duration_cast<std::chrono::milliseconds>(left).count()));
}

}  // namespace

PtyPeer::PtyPeer() {
  master_ = posix_openpt(O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (master_ < 0) return;
  char name[128];
  if (grantpt(master_) != 0 || unlockpt(master_) != 0 || ptsname_r(master_, name, sizeof name) != 0) {
    close(master_);
    master_ = -1;
    return;
  }
  slavePath_ = name;
  // If this open fails the peer still counts as Ok, since Ok looks only at the master.
  slaveKeeper_ = open(name, O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (slaveKeeper_ >= 0) MakeRaw(slaveKeeper_);
}

PtyPeer::~PtyPeer() { HangUp(); }

void PtyPeer::UseAsPort() const { WriteSetting("Port", "PC Port", slavePath_.c_str()); }

void PtyPeer::HangUp() {
  if (slaveKeeper_ >= 0) close(slaveKeeper_);
  if (master_ >= 0) close(master_);
  slaveKeeper_ = -1;
  master_ = -1;
}

bool PtyPeer::Fill(int timeoutMs) {
  if (master_ < 0) return false;
  pollfd ready{master_, POLLIN, 0};
  // False on time-out, on end of data or on an error, which ends the callers' loops.
  if (poll(&ready, 1, timeoutMs) <= 0 || (ready.revents & POLLIN) == 0) return false;
  char chunk[4096];
  const ssize_t got = read(master_, chunk, sizeof chunk);
  if (got <= 0) return false;
  pending_.append(chunk, static_cast<std::size_t>(got));
  return true;
}

std::string PtyPeer::ReadBytes(std::size_t count, int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (pending_.size() < count && Fill(MillisecondsLeft(deadline))) {
  }
  // The loop stops at count bytes or when the deadline passes; any extra bytes stay in pending_.
  const std::string taken = pending_.substr(0, count);
  pending_.erase(0, taken.size());
  return taken;
}

std::string PtyPeer::ReadQuiet(int quietMs) {
  while (Fill(quietMs)) {
  }
  std::string taken;
  taken.swap(pending_);
  return taken;
}

std::string PtyPeer::ReadFrame(int timeoutMs) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  std::size_t cr;
  while ((cr = pending_.find('\r')) == std::string::npos) {
    if (!Fill(MillisecondsLeft(deadline))) return "<timeout>";
  }
  const std::string line = pending_.substr(0, cr);
  pending_.erase(0, cr + 1);
  const std::size_t n = line.size();
  // A frame needs '#', a body, ':' and two digits before the CR: "#AB:3F" has n 6, ':' at 3 and
  // the body "AB".
  if (n < 4 || line[0] != '#' || line[n - 3] != ':') return "<bad frame: " + line + ">";
  const std::string body = line.substr(1, n - 4);
  char digits[3];
  std::snprintf(digits, sizeof digits, "%02X", Crc(body));
  // Only upper-case digits match, as %02X prints them.
  if (line.compare(n - 2, 2, digits) != 0) return "<bad frame: " + line + ">";
  return body;
}

void PtyPeer::Write(const std::string& bytes) {
  std::size_t done = 0;
  while (master_ >= 0 && done < bytes.size()) {
    const ssize_t wrote = write(master_, bytes.data() + done, bytes.size() - done);
    if (wrote > 0) {
      done += static_cast<std::size_t>(wrote);
      continue;
    }
    // On EAGAIN or EINTR it waits up to two seconds for room and tries again; any other error, or
    // a longer wait, drops the rest of the bytes.
    if (wrote < 0 && errno != EAGAIN && errno != EINTR) return;
    pollfd ready{master_, POLLOUT, 0};
    if (poll(&ready, 1, 2000) <= 0) return;
  }
}

void PtyPeer::WriteFrame(const std::string& body, bool lowerCaseDigits) {
  Write(Frame(body, lowerCaseDigits));
}

std::string PtyPeer::Frame(const std::string& body, bool lowerCaseDigits) {
  char digits[3];
  std::snprintf(digits, sizeof digits, lowerCaseDigits ? "%02x" : "%02X", Crc(body));
  return "#" + body + ":" + digits + "\r";
}

uint8_t PtyPeer::Crc(const std::string& body) {
  uint8_t crc = 0;
  for (const char c : body) crc = kCrcTable[static_cast<uint8_t>(crc ^ static_cast<uint8_t>(c))];
  return crc;
}

}  // namespace orvane::test
