#include "sim/sim_controller.h"

#include <charconv>
#include <cstdio>
#include <utility>

#include "sim/sim_route.h"

namespace orvane::sim {

namespace {

constexpr uint8_t kGpsAcquiring = 0x08;
constexpr uint8_t kGpsFix = 0x10;
constexpr uint8_t kGpsDifferential = 0x04;

constexpr uint32_t kAcquireSeconds = 6;  // from power-on to the first position fix
constexpr int kQuietSeconds = 4;         // nothing sent this long: "KA"
constexpr int kResendLimit = 5;          // resends of one frame on "NA"
constexpr std::size_t kMaxLine = 256;    // longer lines are never frames of this protocol
constexpr int kMaxVsxInputs = 99;
constexpr int kFactoryVsxInputs = 10;
constexpr const char* kFirmwareVersion = "VI 2 4 1";
constexpr const char* kSelfTestPassed = "ET 8 0";  // eight-channel receiver, no failures

// CRC-8 as the 1-Wire devices compute it: reflected polynomial 0x8C, initial value 0.
uint8_t Crc8(const char* bytes, std::size_t count) {
  uint8_t crc = 0;
  for (std::size_t i = 0; i < count; ++i) {
    uint8_t byte = static_cast<uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) {
      const bool mix = ((crc ^ byte) & 1) != 0;
      crc >>= 1;
      byte >>= 1;
      if (mix) crc ^= 0x8C;
    }
  }
  return crc;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// "#", body, ":", two hex digits of either case; the CR is already gone.
bool IsValidFrame(const std::string& line) {
  const std::size_t n = line.size();
  if (n < 4 || n >= kMaxLine || line[0] != '#' || line[n - 3] != ':') return false;
  const int high = HexDigit(line[n - 2]);
  const int low = HexDigit(line[n - 1]);
  if (high < 0 || low < 0) return false;
  return Crc8(line.data() + 1, n - 4) == high * 16 + low;
}

char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool IsKeyword(const std::string& body, const char* keyword) {
  return body.size() >= 2 && Upper(body[0]) == keyword[0] && Upper(body[1]) == keyword[1];
}

// The one number after the keyword and a space ("MC 4"); false when there is none.
bool Argument(const std::string& body, int* value) {
  if (body.size() < 4 || body[2] != ' ') return false;
  const char* last = body.data() + body.size();
  const auto [end, error] = std::from_chars(body.data() + 3, last, *value);
  return error == std::errc() && end == last;
}

// The first number after the keyword and a space ("GD 1 4800"); false when there is none.
bool FirstArgument(const std::string& body, int* value) {
  if (body.size() < 4 || body[2] != ' ') return false;
  const char* last = body.data() + body.size();
  const auto [end, error] = std::from_chars(body.data() + 3, last, *value);
  return error == std::errc() && (end == last || *end == ' ');
}

// Differential corrections come and go: in some of the 150-second windows a correction
// station is heard for a while.
bool DifferentialAt(uint32_t seed, uint32_t second) {
  constexpr uint32_t kWindow = 150;
  const uint32_t h = SimHash(seed, second / kWindow, 0xD1FF);
  if (h % 3 == 0) return false;
  const uint32_t start = 20 + (h >> 8) % 60;
  const uint32_t length = 20 + (h >> 16) % 50;
  const uint32_t at = second % kWindow;
  return at >= start && at < start + length;
}

}  // namespace

SimController::SimController(uint32_t seed) : seed_(seed), fixFrom_(kAcquireSeconds) { UpdateGpsStatus(); }

void SimController::Receive(const char* bytes, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    if (bytes[i] == '\r') {
      HandleLine(std::move(pending_));
      pending_.clear();
      continue;
    }
    pending_ += bytes[i];
    // A line this long is refused now, so a sender that never sends CR cannot grow the
    // buffer; what follows up to the CR no longer starts with "#" and counts as noise.
    if (pending_.size() >= kMaxLine) {
      HandleLine(std::move(pending_));
      pending_.clear();
    }
  }
}

void SimController::Tick() {
  ++seconds_;
  ++quietSeconds_;
  UpdateGpsStatus();
  if (reporting_) ReportPositionAndReadings();
  StepInput();
  if (quietSeconds_ >= kQuietSeconds) Send("KA");
}

std::string SimController::TakeOutput() { return std::exchange(output_, std::string()); }

void SimController::HandleLine(std::string line) {
  const std::size_t start = line.find_first_not_of('\n');
  if (start == std::string::npos) return;
  // Unframed text, such as the application's sign-on banner, is line noise.
  if (line[start] != '#') return;
  line.erase(0, start);
  if (!IsValidFrame(line)) {
    ++badFrames_;
    Send("NA");
    return;
  }
  ++framesReceived_;
  lastBody_ = line.substr(1, line.size() - 4);
  HandleBody(lastBody_);
  if (versionSent_) return;
  versionSent_ = true;
  Send(kFirmwareVersion);
}

// Every command is taken without an answer but the self test's. The GPS time, date and
// position ("OT", "OD", "LT", "LG"), calibration mode ("CA") and the AR3000A's channel list
// ("AC") change nothing this controller reports.
void SimController::HandleBody(const std::string& body) {
  int value = 0;
  const bool hasValue = Argument(body, &value);
  if (IsKeyword(body, "OP") && hasValue) {
    // Whoever starts the reports learns the GPS status with them.
    if (value == 1 && !reporting_) Send("ES " + std::to_string(gpsStatus_));
    if (value == 0 || value == 1) reporting_ = value == 1;
  } else if (IsKeyword(body, "OS")) {
    // The test costs the receiver its satellites, as initialising and resetting do.
    Send(kSelfTestPassed);
    Reacquire();
  } else if (IsKeyword(body, "OI") && hasValue && (value == 1 || value == 2)) {
    Reacquire();
  } else if (IsKeyword(body, "GD") && FirstArgument(body, &value) && (value == 0 || value == 1)) {
    differentialInput_ = value == 1;
  } else if (IsKeyword(body, "AS") && hasValue && (value == 0 || value == 1)) {
    scanning_ = value == 1;
  } else if (IsKeyword(body, "NA")) {
    Resend();
  } else if (IsKeyword(body, "MS") && hasValue && (value == 0 || value == 1)) {
    vsxMode_ = value == 1;
  } else if (IsKeyword(body, "MN") && hasValue && value >= 1 && value <= kMaxVsxInputs) {
    vsxInputs_ = value;
  } else if (IsKeyword(body, "MC") && hasValue && value >= 1 && value <= vsxInputs_) {
    input_ = value;
  } else if (IsKeyword(body, "MI") && hasValue && (value == 0 || value == 1)) {
    vsxStepping_ = value == 1;
  } else if (IsKeyword(body, "FR")) {
    ResetAccessory();
  }
}

void SimController::Send(const std::string& body) {
  char tail[8];
  std::snprintf(tail, sizeof tail, ":%02X\r", Crc8(body.data(), body.size()));
  const std::string frame = "#" + body + tail;
  output_ += frame;
  quietSeconds_ = 0;
  // Answering the application's "NA" with an "NA" again would only bounce between the two.
  if (body == "NA") return;
  lastFrame_ = frame;
  resendCount_ = 0;
}

void SimController::Resend() {
  if (lastFrame_.empty() || resendCount_ >= kResendLimit) return;
  output_ += lastFrame_;
  ++resendCount_;
  quietSeconds_ = 0;
}

void SimController::Reacquire() {
  fixFrom_ = seconds_ + kAcquireSeconds;
  UpdateGpsStatus();
}

void SimController::UpdateGpsStatus() {
  uint8_t status = kGpsAcquiring;
  if (seconds_ >= fixFrom_) {
    const bool differential = differentialInput_ && DifferentialAt(seed_, seconds_);
    status = differential ? kGpsFix | kGpsDifferential : kGpsFix;
  }
  if (status == gpsStatus_) return;
  gpsStatus_ = status;
  Send("ES " + std::to_string(status));
}

void SimController::ReportPositionAndReadings() {
  // The driver waits for the first fix before setting off.
  const uint32_t driving = seconds_ > kAcquireSeconds ? seconds_ - kAcquireSeconds : 0;
  const GeoPoint where = VehiclePosition(seed_, driving);
  char body[64];
  std::snprintf(body, sizeof body, "RP %ld %ld", static_cast<long>(MilliArcSeconds(where.latitude)),
                static_cast<long>(MilliArcSeconds(where.longitude)));
  Send(body);

  const int input = vsxMode_ ? input_ : 0;
  // Each switched input is its own antenna, a few dB better or worse than the others.
  const double gainDb = input > 0 ? (input * 7) % 11 - 5 : 0;
  int reading[4];
  for (int channel = 0; channel < 4; ++channel)
    reading[channel] = ChannelReading(channel, where, seed_, seconds_, gainDb);
  std::snprintf(body, sizeof body, "RA %d %d %d %d %d", reading[0], reading[1], reading[2], reading[3],
                input);
  Send(body);
}

void SimController::StepInput() {
  if (!vsxMode_ || !vsxStepping_) return;
  input_ = input_ >= vsxInputs_ ? 1 : input_ + 1;
}

void SimController::ResetAccessory() {
  scanning_ = false;
  vsxMode_ = false;
  vsxStepping_ = false;
  vsxInputs_ = kFactoryVsxInputs;
  input_ = 0;
}

}  // namespace orvane::sim
