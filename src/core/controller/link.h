#pragma once
// The link to the survey controller: the serial port, the reader thread, framed sends,
// resends and the countdowns that the frame's one-second timer advances.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace orvane {

constexpr int kSilenceSeconds = 12;   // no recognised reply this long: "No communications..."
constexpr int kKeepAliveSeconds = 5;  // nothing sent this long: "KA"
constexpr int kResendLimit = 5;       // resends of one frame at most
constexpr int kReceiveBufferSize = 1024;

constexpr int kReaderRunning = 0;
constexpr int kReaderStopRequested = 1;
constexpr int kReaderEnded = 2;

struct LinkState {
  std::atomic<int> fd{-1};  // the open port, -1 when closed
  std::string portName;     // as read from the settings file
  std::atomic<int> readerStop{kReaderEnded};
  std::atomic<bool> portFailed{false};  // the device hung up; the port is no longer used
  std::thread reader;

  // Reader thread only: characters after the last CR.
  char receiveBuffer[kReceiveBufferSize];
  std::size_t received = 0;

  std::mutex sendLock;  // keeps frames whole and one at a time; guards the three below
  char lastFrame[kReceiveBufferSize];
  std::size_t lastFrameLength = 0;
  int resendCount = 0;

  std::atomic<int32_t> keepAlive{kKeepAliveSeconds};
  std::atomic<int32_t> silence{kSilenceSeconds};
};

extern LinkState gLink;

// Initialisation: port marked closed, silence 12, keep-alive 5.
void ResetLinkState();

int OpenControllerPort();
int OpenPortDevice();
int CloseControllerPort();
int SendCommand(const char* body);
int ResendLastFrame();
void LinkTick();
bool PortIsOpen();

// The reader thread's work on one received chunk; runs on the reader thread.
int AssembleLines(const char* chunk, std::size_t count);

// The sign-on text written unframed to the controller when the port opens.
extern const char kSignOnText[];

}  // namespace orvane
