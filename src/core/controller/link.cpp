#include "controller/link.h"

#include <fcntl.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstring>
#include <system_error>

#include "base/debug_log.h"
#include "base/frame_requests.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/frame_codec.h"
#include "controller/port_selection.h"
#include "controller/serial_device.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {

LinkState gLink;

const char kSignOnText[] = "\n\rORVANE (Software)\r\nCopyright (C) ZEMTRA. All rights reserved.\n\r";

PortReader::~PortReader() {
  if (fd >= 0) close(fd);
  close(wakeFd);
}

namespace {

constexpr std::size_t kPortNameSize = 256;                    // a port name holds at most 255 characters
constexpr auto kCloseSettle = std::chrono::milliseconds(50);  // lets "OP 0" leave the wire first
constexpr auto kStopPoll = std::chrono::milliseconds(100);
constexpr int kStopPolls = 30;  // 3 seconds for the reader to confirm its end

// A reader that never confirmed its end may still wake up and work on the receive buffer;
// no new reader may share it until it has gone.
bool EarlierReaderStillRunning() { return gLink.reader && gLink.reader->stop.load() != kReaderEnded; }

bool StartReader(int portFd) {
  const int readFd = fcntl(portFd, F_DUPFD_CLOEXEC, 0);
  if (readFd < 0) return false;
  const int wakeFd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
  if (wakeFd < 0) {
    close(readFd);
    return false;
  }
  auto reader = std::make_shared<PortReader>(readFd, wakeFd);
  try {
    gLink.readerThread = std::thread(PortReaderThread, reader);
  } catch (const std::system_error&) {
    return false;
  }
  gLink.reader = reader;
  return true;
}

void WakeReader(const PortReader& reader) {
  const uint64_t one = 1;
  [[maybe_unused]] const ssize_t ignored = write(reader.wakeFd, &one, sizeof one);
}

// Asks the reader to stop and waits up to 3 seconds for it to confirm. Texts it hands to
// the status line are shown meanwhile, so a reader waiting on one can still finish.
bool StopReader() {
  const std::shared_ptr<PortReader> reader = gLink.reader;
  if (!reader) return true;
  reader->stop = kReaderStopRequested;
  WakeReader(*reader);
  bool ended = false;
  for (int poll = 0; poll < kStopPolls && !ended; ++poll) {
    DrainStatusRelay();
    std::unique_lock guard(reader->endLock);
    ended = reader->ended.wait_for(guard, kStopPoll, [&] { return reader->stop.load() == kReaderEnded; });
  }
  if (!ended) {
    gLink.readerThread.detach();
    return false;
  }
  gLink.readerThread.join();
  gLink.reader.reset();
  return true;
}

void SetPortDescriptor(int fd) {
  std::lock_guard guard(gLink.sendLock);
  gLink.fd = fd;
}

// Ends the reader and gives the device up. True when the reader confirmed its end.
bool ReleasePort() {
  const int fd = gLink.fd;
  const bool confirmed = StopReader();
  SetPortDescriptor(-1);
  CloseSerialDevice(fd);
  gLink.portFailed = false;
  return confirmed;
}

// A lost port is given up at once: the system gives a USB adapter that comes back its old
// name only when nothing holds the old device open. Its name is then looked for on every
// tick, and once it names a device again the port opens as any port does.
void WatchLostPort() {
  if (!gLink.portLost) return;
  if (PortIsOpen()) {
    ReleasePort();
    DebugLog("port '%s' lost; looking for it once a second", gLink.portName.c_str());
  }
  const std::string device = DevicePathForPort(gLink.portName);
  if (device.empty() || access(device.c_str(), F_OK) != 0) return;
  DebugLog("port '%s' is back on %s", gLink.portName.c_str(), device.c_str());
  // A device not ready yet (its permissions still being set, say) is tried again next second.
  if (!OpenControllerPort()) gLink.portLost = true;
}

// Steps a countdown above 0 down by one; true when this step reached 0. A reset to a
// higher value by the reader thread at the same moment wins.
bool CountDown(std::atomic<int32_t>& countdown) {
  int32_t value = countdown.load();
  while (value > 0) {
    if (countdown.compare_exchange_weak(value, value - 1)) return value == 1;
  }
  return false;
}

void TickFreshness() {
  bool wentStale = false;
  bool stale = false;
  {
    std::lock_guard guard(gReading.lock);
    if (gReading.current.freshness > 0) {
      wentStale = --gReading.current.freshness == 0;
    } else {
      stale = true;
    }
  }
  if (wentStale) {
    GetShell().RequestRepaint(View::Listing, Area::ListingCurrentValues, true);
    if (TestState(STATE_PLOT_CURRENT_POSITION)) GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  } else if (stale) {
    SendCommand(cmd::kOutputOn);
  }
}

}  // namespace

void ResetLinkState() {
  if (PortIsOpen()) CloseControllerPort();
  gLink.portLost = false;
  gLink.reopenWhenBack = true;  // read again whenever the port opens
  gLink.silence = kSilenceSeconds;
  gLink.keepAlive = kKeepAliveSeconds;
  gLink.received = 0;
  std::lock_guard guard(gLink.sendLock);
  gLink.lastFrameLength = 0;
  gLink.resendCount = 0;
}

bool PortIsOpen() { return gLink.fd.load() >= 0; }

bool PortLost() { return gLink.portLost; }

bool OpenControllerPort() {
  if (PortIsOpen()) CloseControllerPort();
  if (!OpenPortDevice()) {
    StatusMessage("%s", text::kPortError);
    return false;
  }
  gLink.silence = kSilenceSeconds;
  StatusMessage("%s", text::kPortOpened);
  return true;
}

bool OpenPortDevice() {
  gLink.portName = ReadSettingText(keys::kPort, keys::kPcPort, keys::kDefaultPort, kPortNameSize);
  gLink.reopenWhenBack = ReadReopenWhenBack();
  if (PortIsOpen()) CloseControllerPort();
  // Any open, the watch's own included, stops the looking; a failed watch's open goes on.
  gLink.portLost = false;
  if (EarlierReaderStillRunning()) {
    DebugLog("port not opened: the previous reader thread has not ended");
    return false;
  }
  const std::string device = DevicePathForPort(gLink.portName);
  if (device.empty()) DebugLog("port name '%s' names no device", gLink.portName.c_str());
  const int fd = OpenSerialDevice(device);
  if (fd < 0) return false;

  // Emptied before the reader starts, so nothing it receives is thrown away.
  gLink.received = 0;
  {
    std::lock_guard guard(gLink.sendLock);
    gLink.lastFrameLength = 0;
    gLink.resendCount = 0;
  }
  gLink.portFailed = false;
  SetPortDescriptor(fd);
  if (!StartReader(fd)) {
    DebugFailure("cannot start the reader thread for port", device, errno);
    SetPortDescriptor(-1);
    CloseSerialDevice(fd);
    return false;
  }
  DebugLog("port '%s' opened on %s", gLink.portName.c_str(), device.c_str());
  StatusMessage(text::kPortNameOpened, gLink.portName.c_str());

  SetRts(fd, true);
  SetDtr(fd, true);
  {
    std::lock_guard guard(gLink.sendLock);
    WriteWithTimeout(fd, kSignOnText, sizeof kSignOnText - 1);
  }
  GetShell().PostFrameRequest(REQ_PORT_OPENED);
  return true;
}

bool CloseControllerPort() {
  if (!PortIsOpen()) {
    gLink.portLost = false;  // a port closed is not looked for
    return true;
  }
  SendCommand(cmd::kOutputOff);
  std::this_thread::sleep_for(kCloseSettle);
  const int fd = gLink.fd;
  SetDtr(fd, false);
  SetRts(fd, false);
  const bool confirmed = ReleasePort();
  gLink.portLost = false;
  DebugLog("port '%s' closed%s", gLink.portName.c_str(), confirmed ? "" : " (the reader thread did not end)");
  if (!confirmed) return false;
  StatusMessage("%s", text::kPortClosed);
  return true;
}

bool SendCommand(const char* body) {
  if (!PortIsOpen() || gLink.portFailed || body == nullptr || body[0] == '\0') return false;
  char frame[kFrameBufferSize];
  // A body too long for the frame buffer is refused rather than sent cut short.
  const std::size_t length = FormatFrame(body, frame);
  if (length == 0) return false;

  std::lock_guard guard(gLink.sendLock);
  if (gLink.fd < 0) return false;
  // A failed or timed-out write goes unreported: the controller's "NA" or the stale
  // readings bring the next try.
  WriteWithTimeout(gLink.fd, frame, length);
  if (DebugEnabled()) DebugLog("sent \"%s\"", EscapeBytes(frame, length).c_str());
  gLink.keepAlive = kKeepAliveSeconds;
  gLink.resendCount = 0;
  std::memcpy(gLink.lastFrame, frame, length);
  gLink.lastFrameLength = length;
  return true;
}

bool ResendLastFrame() {
  std::lock_guard guard(gLink.sendLock);
  if (gLink.fd < 0 || gLink.portFailed || gLink.resendCount >= kResendLimit || gLink.lastFrameLength == 0) {
    return false;
  }
  WriteWithTimeout(gLink.fd, gLink.lastFrame, gLink.lastFrameLength);
  if (DebugEnabled()) DebugLog("resent \"%s\"", EscapeBytes(gLink.lastFrame, gLink.lastFrameLength).c_str());
  gLink.keepAlive = kKeepAliveSeconds;
  ++gLink.resendCount;
  return true;
}

void LinkTick() {
  WatchLostPort();
  if (PortIsOpen()) {
    if (CountDown(gLink.silence)) StatusMessage("%s", text::kNoCommunications);
    if (CountDown(gLink.keepAlive)) SendCommand(cmd::kKeepAlive);
  }
  TickFreshness();
}

}  // namespace orvane
