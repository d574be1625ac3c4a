#pragma once
// Every command body the application sends to the controller, built in one place.

#include <cstdint>
#include <string>

namespace orvane::cmd {

constexpr const char* kOutputOn = "OP 1";   // start the "RA"/"RP" reports
constexpr const char* kOutputOff = "OP 0";  // stop them
constexpr const char* kKeepAlive = "KA";
constexpr const char* kNotAccepted = "NA";  // the received line was not a valid frame
constexpr const char* kFactoryReset = "FR";
constexpr const char* kCalibrate = "CA 1";
constexpr const char* kGpsInitialise = "OI 1";
constexpr const char* kGpsReset = "OI 2";
constexpr const char* kGpsSelfTest = "OS";  // answered by "ET"
constexpr const char* kScanOn = "AS 1";
constexpr const char* kScanOff = "AS 0";
constexpr const char* kGpsDiffOff = "GD 0 0";

std::string SetTime(int hour, int minute, int second);  // "OT %d %d %d"
std::string SetDate(int day, int month, int year);      // "OD %d %d %d"
std::string SetLatitude(int32_t latitude);              // "LT %ld", negative south
std::string SetLongitude(int32_t longitude);            // "LG %ld", negative west
std::string VsxMode(int on);                            // "MS %d"
std::string VsxChannelCount(int count);                 // "MN %d"
std::string VsxSelectChannel(int channel);              // "MC %d"
std::string VsxStepping(int on);                        // "MI %d"
std::string GpsDiffOn(const std::string& baudRate);     // "GD 1 %s"

struct Ar3000aChannel {
  bool attenuator;
  std::string frequency;  // MHz, as typed
  std::string mode;       // "NFM", "WFM", "AM", "LSB", "USB" or "CW"
};
// "AC " then per channel "R"/"T", the frequency, the mode's first letter and ",", then the
// baud rate. Never cut: a body too long for one frame is refused whole when sent.
std::string Ar3000aChannels(const Ar3000aChannel channels[4], const std::string& baudRate);

}  // namespace orvane::cmd
