#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "base/debug_log.h"
#include "base/status_line.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/frame_codec.h"
#include "controller/link.h"
#include "controller/reply_handler.h"

namespace orvane {
namespace {

constexpr short kPortGone = POLLHUP | POLLERR | POLLNVAL;
constexpr auto kPollRetry = std::chrono::milliseconds(100);

void HandleLine(const char* line, std::size_t length) {
  const int bodyLength = FrameBodyLength(line, length);
  if (DebugEnabled()) {
    DebugLog("received %s \"%s\"", bodyLength < 0 ? "bad line" : "frame", EscapeBytes(line, length).c_str());
  }
  if (bodyLength < 0) {
    SendCommand(cmd::kNotAccepted);
    StatusMessage("%s", text::kInvalidData);
    return;
  }
  char body[kReceiveBufferSize];
  std::memcpy(body, line + 1, static_cast<std::size_t>(bodyLength));
  body[bodyLength] = '\0';
  HandleControllerReply(body);
}

// Hands over every complete line in the receive buffer and keeps the rest.
void TakeLines() {
  const char* start = gLink.receiveBuffer;
  std::size_t left = gLink.received;
  while (const void* found = std::memchr(start, '\r', left)) {
    const auto* cr = static_cast<const char*>(found);
    const auto length = static_cast<std::size_t>(cr - start);
    HandleLine(start, length);
    start = cr + 1;
    left -= length + 1;
  }
  std::memmove(gLink.receiveBuffer, start, left);
  gLink.received = left;
}

void AppendSlice(const char* bytes, std::size_t count) {
  if (gLink.received + count > static_cast<std::size_t>(kReadChunkSize)) {
    StatusMessage("%s", text::kPortOverflow);
    gLink.received = 0;
  }
  std::memcpy(gLink.receiveBuffer + gLink.received, bytes, count);
  gLink.received += count;
  TakeLines();
}

void ClearWake(int wakeFd) {
  uint64_t count;
  [[maybe_unused]] const ssize_t ignored = read(wakeFd, &count, sizeof count);
}

// Reads until the port is drained. False when the device is gone: it hung up, a read
// failed, or it woke the reader with nothing to read, which is how a removed device
// looks once its driver has let go.
bool DrainPort(PortReader& reader, short events) {
  char chunk[kReadChunkSize];
  bool readAny = false;
  while (reader.stop.load() == kReaderRunning) {
    const ssize_t got = read(reader.fd, chunk, sizeof chunk);
    if (got > 0) {
      AssembleLines(chunk, static_cast<std::size_t>(got));
      readAny = true;
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    if (got < 0 && errno != EAGAIN) {
      DebugFailure("cannot read from port", "fd " + std::to_string(reader.fd), errno);
      return false;
    }
    if (got == 0 && !readAny) {
      DebugLog("port woke the reader with nothing to read: the device has gone");
      return false;
    }
    break;
  }
  if ((events & kPortGone) == 0) return true;
  DebugLog("port hung up (events 0x%X)", static_cast<unsigned>(events));
  return false;
}

void ConfirmEnd(PortReader& reader) {
  if (reader.fd >= 0) {
    close(reader.fd);
    reader.fd = -1;
  }
  {
    std::lock_guard guard(reader.endLock);
    reader.stop = kReaderEnded;
  }
  reader.ended.notify_all();
}

}  // namespace

void AssembleLines(const char* chunk, std::size_t count) {
  // The controller never sends a NUL; one ends the chunk and what follows it is dropped.
  count = strnlen(chunk, count);
  // Slices no bigger than one read keep the receive buffer from overrunning and give an
  // oversized chunk the same overflow rule as a stream of small ones.
  while (count > 0) {
    const std::size_t slice = std::min(count, static_cast<std::size_t>(kReadChunkSize));
    AppendSlice(chunk, slice);
    chunk += slice;
    count -= slice;
  }
}

int PortReaderThread(std::shared_ptr<PortReader> reader) {
  if (!reader) return 0;
  if (reader->fd < 0) {
    ConfirmEnd(*reader);
    return 0;
  }
  pollfd waits[2] = {{reader->wakeFd, POLLIN, 0}, {reader->fd, POLLIN, 0}};
  nfds_t watched = 2;  // drops to the wake-up alone once the device is gone
  while (reader->stop.load() == kReaderRunning) {
    const int ready = poll(waits, watched, -1);
    if (ready < 0) {
      if (errno != EINTR) std::this_thread::sleep_for(kPollRetry);
      continue;
    }
    if (waits[0].revents != 0) ClearWake(reader->wakeFd);
    if (watched < 2 || waits[1].revents == 0) continue;
    if (DrainPort(*reader, waits[1].revents) || reader->stop.load() != kReaderRunning) continue;
    // The device has gone: reported once, then neither read nor written until closing, or
    // until the frame's tick gives up a lost port.
    watched = 1;
    gLink.portFailed = true;
    const bool lost = gLink.reopenWhenBack;
    gLink.portLost = lost;
    StatusMessage("%s", lost ? text::kPortLost : text::kPortError);
  }
  ConfirmEnd(*reader);
  return 0;
}

}  // namespace orvane
