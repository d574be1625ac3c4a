/*
 * Fixed English texts for the controller link: status-line messages, message-box bodies and
 * questions, dialog template names and window titles. Several texts are printf formats whose
 * arguments are noted beside them.
 */
#pragma once
// Status-line texts and message boxes of the controller link. The words are the
// program's own, spelling included; field engineers know them.

namespace orvane::text {

constexpr const char* kPortOpened = "Port opened";
// %s takes the port's name.
constexpr const char* kPortNameOpened = "%s opened";
constexpr const char* kPortClosed = "Port closed";
// The status texts wrapped in "<< >>" report failures, and the plain ones report normal events.
constexpr const char* kPortError = "<< PC port error >>";
constexpr const char* kPortLost = "<< PC port lost >>";  // its device went away; looked for again
constexpr const char* kPortOverflow = "<< Port Overflow >>";
constexpr const char* kInvalidData = "Received invalid data from controller";
// These two status texts form a pair: one when reports stop arriving, one when they resume.
constexpr const char* kNoCommunications = "No communications from controller";
constexpr const char* kCommunicationReturned = "Communication from controller returned";

// Each of these takes a single %s.
constexpr const char* kControllerStatus = "Controller: %s";
// Takes three %d values, printed joined by points after a "v".
constexpr const char* kFirmwareVersion = "Controller firmware version: v%d.%d.%d";
constexpr const char* kControllerDebug = "Controller debug: %s";

// Status-line texts for the GPS receiver's fix and differential-correction state.
constexpr const char* kGpsInsufficientSatellites = "GPS insufficient visable satellites";
constexpr const char* kGpsAcquiring = "GPS acquiring satellites/position hold";
constexpr const char* kGpsFixes = "GPS giving position fixes";
constexpr const char* kGpsNoFixes = "GPS not giving position fixes";
constexpr const char* kGpsDiffActive = "GPS differential correction active";
constexpr const char* kGpsDiffInactive = "GPS differential correction inactive";

constexpr const char* kSelfTestNoComms = "GPS self test failed (No GPS comms)";
constexpr const char* kSelfTestNoCommsBox = "GPS self test failed\nNo communications with GPS";
constexpr const char* kSelfTestPassed = "GPS self test passed";
// Prints the code as four upper-case hex digits, so 26 gives "0x001A".
constexpr const char* kSelfTestFailedCode = "GPS self test failed (Code 0x%04X)";
// Heading of the failure box, including the blank line; one line per failing part is appended
// after it.
constexpr const char* kSelfTestFailures = "GPS self test failure(s):\n\n";
// One line per failing part of the GPS receiver, in the self-test failure box.
constexpr const char* kSelfTestChannel = "Channel %d correlation test\n";
// Each part line ends in its own newline, so the lines can be appended one after another.
constexpr const char* kSelfTest1KHz = "1 KHz presence\n";
constexpr const char* kSelfTestRom = "Read only memory (ROM)\n";
constexpr const char* kSelfTestRam = "Random access memory (RAM)\n";
constexpr const char* kSelfTestEeprom = "EEPROM\n";
constexpr const char* kSelfTestDcxo = "DCXO SPI Comm\n";
constexpr const char* kSelfTestClock = "Real time clock communications or time\n";
constexpr const char* kSelfTestTemperature = "Temprature sensor\n";
constexpr const char* kSelfTestAntennaShort = "Antenna short\n";
constexpr const char* kSelfTestAntennaOpen = "Antenna open circuit\n";

// Shown on the status line when applying an accessory mode fails; ar3000a_settings.cpp uses the
// AR3000A one.
constexpr const char* kVsxConfigError = "<< Error setting VSX3300 configuration >>";
constexpr const char* kAr3000aConfigError = "<< Error setting AR3000A configuration >>";
constexpr const char* kGpsDiffConfigError = "<< Error setting GPS differential configuration >>";
// Yes/No questions asked before enabling one accessory mode turns another off. Each one names the
// mode being enabled first and the mode it disables second.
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

// The GPS dialog.
constexpr const char* kGpsBoxTemplate = "GpsBox";
// Each *Template constant names a dialog template, and each *Title is that dialog's window
// caption.
constexpr const char* kGpsBoxTitle = "ORVANE - GPS settings";
constexpr const char* kInvalidHour = "Invalid hour value";
constexpr const char* kInvalidMinute = "Invalid minute value";
constexpr const char* kInvalidSecond = "Invalid second value";
constexpr const char* kInvalidUtcOffset = "Invalid UTC offset";
constexpr const char* kInvalidDay = "Invalid day value";
constexpr const char* kInvalidMonth = "Invalid month value";
constexpr const char* kInvalidYear = "Invalid year value";
constexpr const char* kInvalidNorthSouth = "Invalid north/south setting";
constexpr const char* kInvalidEastWest = "Invalid east/west setting";
constexpr const char* kInvalidDegree = "Invalid degree value";
// The first line states the refusal and the second gives the rule. It is shown when degrees,
// minutes and seconds together exceed the limit.
constexpr const char* kLatitudeBeyond90 = "Invalid latitude value\nA latitude is at most 90 degrees.";
constexpr const char* kLongitudeBeyond180 = "Invalid longitude value\nA longitude is at most 180 degrees.";
// Send in gps_control.cpp shows one of these when SendCommand succeeds, and the matching "not
// sent" text below when it fails.
constexpr const char* kGpsTimeSent = "Set GPS time command sent";
constexpr const char* kGpsDateSent = "Set GPS date command sent";
constexpr const char* kGpsLatitudeSent = "Set GPS latitude command sent";
constexpr const char* kGpsLongitudeSent = "Set GPS longitude command sent";
constexpr const char* kGpsInitialiseSent = "Set GPS initalise command sent";
constexpr const char* kGpsSelfTestSent = "GPS self test command sent";
constexpr const char* kGpsResetSent = "Set GPS reset command sent";
// With no port open nothing reaches the controller; saying "sent" then would mislead.
constexpr const char* kGpsTimeNotSent = "<< Set GPS time command not sent >>";
// These use the "<< >>" failure style of the status line.
constexpr const char* kGpsDateNotSent = "<< Set GPS date command not sent >>";
constexpr const char* kGpsLatitudeNotSent = "<< Set GPS latitude command not sent >>";
constexpr const char* kGpsLongitudeNotSent = "<< Set GPS longitude command not sent >>";
constexpr const char* kGpsInitialiseNotSent = "<< Set GPS initalise command not sent >>";
constexpr const char* kGpsSelfTestNotSent = "<< GPS self test command not sent >>";
constexpr const char* kGpsResetNotSent = "<< Set GPS reset command not sent >>";
// Asked before the reset is sent; answering No sends nothing.
constexpr const char* kGpsResetQuestion =
    "Resetting will change all settings to the factory default.\nThis means that the GPS will have to "
    "reaquire all the current satellite information before it can produce a valid position fix.\n\n"
    "Do you want to continue?";
// Shown only after the reset command actually went out.
constexpr const char* kGpsResetDone =
    "GPS reset command has been sent.\n\nTo reduce the time to the first position fix, you should now set "
    "the latitude & longitude.";
// Asked before the self-test command is sent.
constexpr const char* kGpsSelfTestQuestion =
    "Running a self test will cause the GPS to loose track of current satellites which will have to be "
    "reaquired before valid position fixes can be made.\n\nDo you want to continue?";

// The accessory port dialogs.
constexpr const char* kVsxBoxTemplate = "VsxBox";
constexpr const char* kVsxBoxTitle = "ORVANE - Configure VSX3300";
// A two-line box: the conflict first, then what to do about it.
constexpr const char* kVsxWithDistanceInterval =
    "VSX mode and a distance recording interval are incompatible.\nUse one or the other, but not both at "
    "once.";
constexpr const char* kVsxChannelSet = "VSX3300 channel set to %d";
constexpr const char* kVsxChannelNotSet = "<< Error setting VSX3300 channel >>";
// %d takes the highest initial channel allowed.
constexpr const char* kInvalidInitialChannel = "Invalid initial channel\nChoose a channel from 1 to %d.";
constexpr const char* kInvalidChannelCount = "Invalid number of channels\nChoose a number from 1 to 99.";
constexpr const char* kInvalidVsxChannel = "Invalid VSX3300 channel\nChoose a channel from 1 to 4.";
constexpr const char* kAr3000aBoxTemplate = "AR3000aBox";
constexpr const char* kAr3000aBoxTitle = "ORVANE - Configure AR3000A";
// Takes the channel number, then the lowest and highest MHz strings from the AR3000A header.
constexpr const char* kInvalidFrequency =
    "Invalid frequency for channel %d\nEnter a frequency from %s to %s MHz.";
// %d takes the excess character count computed in CheckBodyFits.
constexpr const char* kAr3000aTooLong =
    "The AR3000A configuration is too long to send to the controller.\nShorten the frequencies by %d "
    "characters in all.";
constexpr const char* kGpsDiffBoxTemplate = "GpsDiffBox";
constexpr const char* kGpsDiffBoxTitle = "ORVANE - Configure GPS Differential Mode";

// The port dialog.
constexpr const char* kPortsBoxTemplate = "PortsBox";
// Window caption of the port dialog.
constexpr const char* kPortsBoxTitle = "ORVANE - Port Setting";

}  // namespace orvane::text
