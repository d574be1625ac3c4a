#pragma once
// Status-line texts and message boxes of the controller link. The words are the
// program's own, spelling included; field engineers know them.

namespace orvane::text {

constexpr const char* kPortOpened = "Port opened";
constexpr const char* kPortNameOpened = "%s opened";
constexpr const char* kPortClosed = "Port closed";
constexpr const char* kPortError = "<< PC port error >>";
constexpr const char* kPortOverflow = "<< Port Overflow >>";
constexpr const char* kInvalidData = "Received invalid data from controller";
constexpr const char* kNoCommunications = "No communications from controller";
constexpr const char* kCommunicationReturned = "Communication from controller returned";

constexpr const char* kControllerStatus = "Controller: %s";
constexpr const char* kFirmwareVersion = "Controller firmware version: v%d.%d.%d";
constexpr const char* kControllerDebug = "Controller debug: %s";

constexpr const char* kGpsInsufficientSatellites = "GPS insufficient visable satellites";
constexpr const char* kGpsAcquiring = "GPS acquiring satellites/position hold";
constexpr const char* kGpsFixes = "GPS giving position fixes";
constexpr const char* kGpsNoFixes = "GPS not giving position fixes";
constexpr const char* kGpsDiffActive = "GPS differential correction active";
constexpr const char* kGpsDiffInactive = "GPS differential correction inactive";

constexpr const char* kSelfTestNoComms = "GPS self test failed (No GPS comms)";
constexpr const char* kSelfTestNoCommsBox = "GPS self test failed\nNo communications with GPS";
constexpr const char* kSelfTestPassed = "GPS self test passed";
constexpr const char* kSelfTestFailedCode = "GPS self test failed (Code 0x%04X)";
constexpr const char* kSelfTestFailures = "GPS self test failure(s):\n\n";
// One line per failing part of the GPS receiver, in the self-test failure box.
constexpr const char* kSelfTestChannel = "Channel %d correlation test\n";
constexpr const char* kSelfTest1KHz = "1 KHz presence\n";
constexpr const char* kSelfTestRom = "Read only memory (ROM)\n";
constexpr const char* kSelfTestRam = "Random access memory (RAM)\n";
constexpr const char* kSelfTestEeprom = "EEPROM\n";
constexpr const char* kSelfTestDcxo = "DCXO SPI Comm\n";
constexpr const char* kSelfTestClock = "Real time clock communications or time\n";
constexpr const char* kSelfTestTemperature = "Temprature sensor\n";
constexpr const char* kSelfTestAntennaShort = "Antenna short\n";
constexpr const char* kSelfTestAntennaOpen = "Antenna open circuit\n";

constexpr const char* kVsxConfigError = "<< Error setting VSX3300 configuration >>";
constexpr const char* kAr3000aConfigError = "<< Error setting AR3000A configuration >>";
constexpr const char* kGpsDiffConfigError = "<< Error setting GPS differential configuration >>";
constexpr const char* kVsxDisablesAr3000a =
    "Enabling VSX3300 mode will disable AR3000A scan mode.\nDo you want to continue?";
constexpr const char* kVsxDisablesGpsDiff =
    "Enabling VSX3300 mode will disable GPS differential mode.\nDo you want to continue?";
constexpr const char* kAr3000aDisablesVsx =
    "Enabling AR3000A scan mode will disable VSX3300 mode.\nDo you want to continue?";
constexpr const char* kAr3000aDisablesGpsDiff =
    "Enabling AR3000A scan mode will disable GPS differential mode.\nDo you want to continue?";
constexpr const char* kGpsDiffDisablesAr3000a =
    "Enabling GPS differential mode will disable AR3000A scan mode.\nDo you want to continue?";
constexpr const char* kGpsDiffDisablesVsx =
    "Enabling GPS differential scan mode will disable VSX3300 mode.\nDo you want to continue?";

}  // namespace orvane::text
