#pragma once
// The link to the survey controller: the serial port, the reader thread, framed sends,
// resends and the countdowns that the frame's one-second timer advances.

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace orvane {

constexpr int kSilenceSeconds = 12;   // no recognised reply this long: "No communications..."
constexpr int kKeepAliveSeconds = 5;  // nothing sent this long: "KA"
constexpr int kResendLimit = 5;       // resends of one frame at most
constexpr int kReceiveBufferSize = 1024;
constexpr int kReadChunkSize = kReceiveBufferSize - 1;  // what one read or one slice adds at most

constexpr int kReaderRunning = 0;
constexpr int kReaderStopRequested = 1;
constexpr int kReaderEnded = 2;

// What one reader thread works on. It has its own duplicate of the port and its own
// wake-up eventfd, so a reader that outlives its port never touches a reused descriptor.
// The thread closes its duplicate as it ends; the eventfd goes with the last holder (the
// thread or the link), so closing can always signal it safely.
struct PortReader {
  PortReader(int portFd, int wakeFd) : fd(portFd), wakeFd(wakeFd) {}
  ~PortReader();
  PortReader(const PortReader&) = delete;
  PortReader& operator=(const PortReader&) = delete;

  int fd;            // the reader thread's alone once it runs
  const int wakeFd;  // closing writes to it to end the reader's wait
  std::atomic<int> stop{kReaderRunning};
  std::mutex endLock;  // with ended: lets closing wait for kReaderEnded without sleeping blind
  std::condition_variable ended;
};

struct LinkState {
  // A program that ends without closing the port must not abort on a joinable thread.
  ~LinkState() {
    if (readerThread.joinable()) readerThread.detach();
  }

  std::atomic<int> fd{-1};              // the open port, -1 when closed
  std::string portName;                 // as read from the settings file
  std::atomic<bool> portFailed{false};  // the device hung up; the port is no longer used
  std::shared_ptr<PortReader> reader;   // the current or last reader; user-interface thread only
  std::thread readerThread;
  // "Reopen when back" as read when the port was last opened; then a device that goes away
  // leaves the port lost: given up at the next tick and its name looked for once a second.
  std::atomic<bool> reopenWhenBack{true};
  std::atomic<bool> portLost{false};

  // Reader thread only: characters after the last CR.
  char receiveBuffer[kReceiveBufferSize];
  std::size_t received = 0;

  std::mutex sendLock;  // keeps frames whole and one at a time; guards fd changes and the three below
  char lastFrame[kReceiveBufferSize];
  std::size_t lastFrameLength = 0;
  int resendCount = 0;

  std::atomic<int32_t> keepAlive{kKeepAliveSeconds};
  std::atomic<int32_t> silence{kSilenceSeconds};

  // Windows that want to hear what the reader hears, set while they are open: the GPS
  // dialog shows the self-test result over itself, the calibration editor redraws its
  // graph on every reading. The one record of whether they are open: the window system
  // asks it before it looks for either dialog.
  std::atomic<bool> gpsDialogOpen{false};
  std::atomic<bool> calEditorOpen{false};
};

extern LinkState gLink;

// Initialisation: port closed (an open one is closed properly), silence 12, keep-alive 5.
void ResetLinkState();

bool OpenControllerPort();
bool OpenPortDevice();
bool CloseControllerPort();
bool SendCommand(const char* body);
bool ResendLastFrame();
// The frame's one-second upkeep: a lost port is given up and reopened once its device is
// back, then the silence and keep-alive countdowns and the readings' freshness.
void LinkTick();
bool PortIsOpen();
bool PortLost();

// The reader thread: waits for received bytes and hands them to AssembleLines until its
// stop flag is set. Ends with 0.
int PortReaderThread(std::shared_ptr<PortReader> reader);

// The reader thread's work on one received chunk; runs on the reader thread.
void AssembleLines(const char* chunk, std::size_t count);

// The sign-on text written unframed to the controller when the port opens.
extern const char kSignOnText[];

}  // namespace orvane
