#pragma once
// A simulated survey controller, written from the link protocol alone: it frames, checks
// and answers exactly as the hardware does, and reports a vehicle driving a route past
// transmitters. Pure: bytes in, bytes out, one Tick() per simulated second.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::sim {

class SimController {
 public:
  // Power-on: the GPS starts acquiring and says so.
  explicit SimController(uint32_t seed = 1);

  // Bytes from the application. Replies that answer a frame at once ("NA", "VI", "ET",
  // resends) are queued for TakeOutput().
  void Receive(const char* bytes, std::size_t count);

  // One second passes: GPS status changes, periodic reports while output is on, input
  // stepping, keep-alive when quiet.
  void Tick();

  // Everything the controller has sent since the last call.
  std::string TakeOutput();

  // What a test may observe.
  bool Reporting() const { return reporting_; }
  bool VsxMode() const { return vsxMode_; }
  int VsxInputCount() const { return vsxInputs_; }
  int SelectedInput() const { return input_; }
  int FramesReceived() const { return framesReceived_; }
  int BadFramesReceived() const { return badFrames_; }
  const std::string& LastBody() const { return lastBody_; }  // of the last valid frame received
  bool HasFix() const { return seconds_ >= fixFrom_; }
  bool DifferentialInput() const { return differentialInput_; }
  bool Scanning() const { return scanning_; }  // AR3000A scan mode

 private:
  void HandleLine(std::string line);
  void HandleBody(const std::string& body);
  void Send(const std::string& body);
  void Resend();
  void UpdateGpsStatus();
  void Reacquire();  // the GPS has lost its satellites and needs a while to find them again
  void ReportPositionAndReadings();
  void StepInput();
  void ResetAccessory();

  uint32_t seed_;
  std::string pending_;  // received characters after the last CR
  std::string output_;
  std::string lastBody_;
  std::string lastFrame_;  // what an "NA" from the application asks for again
  int resendCount_ = 0;
  bool reporting_ = false;
  bool versionSent_ = false;
  bool vsxMode_ = false;
  bool vsxStepping_ = false;
  int vsxInputs_ = 10;
  int input_ = 0;
  uint32_t seconds_ = 0;           // since power-on
  uint32_t fixFrom_;               // the second the GPS gives position fixes from
  bool differentialInput_ = true;  // corrections are heard when a station is in reach
  bool scanning_ = false;
  int quietSeconds_ = 0;
  int framesReceived_ = 0;
  int badFrames_ = 0;
  uint8_t gpsStatus_ = 0;
};

}  // namespace orvane::sim
