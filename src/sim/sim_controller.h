#pragma once
// A simulated survey controller, written from the link protocol alone: it frames, checks
// and answers exactly as the hardware does, and reports a vehicle driving a route past a
// transmitter. Pure: bytes in, bytes out, one Tick() per simulated second.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::sim {

class SimController {
 public:
  explicit SimController(uint32_t seed = 1);

  // Bytes from the application. Replies that answer a frame at once ("NA", "VI", "ET")
  // are queued for TakeOutput().
  void Receive(const char* bytes, std::size_t count);

  // One second passes: periodic reports while output is on, keep-alive when quiet.
  void Tick();

  // Everything the controller has sent since the last call.
  std::string TakeOutput();

  // What a test may observe.
  bool Reporting() const { return reporting_; }
  int SelectedInput() const { return input_; }
  int FramesReceived() const { return framesReceived_; }
  int BadFramesReceived() const { return badFrames_; }
  const std::string& LastBody() const { return lastBody_; }

 private:
  void HandleLine(const std::string& line);
  void HandleBody(const std::string& body);
  void Send(const std::string& body);
  void ReportPositionAndReadings();

  uint32_t random_;
  std::string pending_;  // received characters after the last CR
  std::string output_;
  std::string lastBody_;
  bool reporting_ = false;
  bool vsxMode_ = false;
  bool vsxStepping_ = false;
  int vsxChannels_ = 10;
  int input_ = 0;
  int seconds_ = 0;
  int quietSeconds_ = 0;
  int framesReceived_ = 0;
  int badFrames_ = 0;
  uint8_t gpsStatus_ = 0;
};

}  // namespace orvane::sim
