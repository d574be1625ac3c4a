/*
 * Numeric control ids for the GPS, VSX, AR3000A, GPS-differential and port dialogs, grouped per
 * dialog, followed by the text each control shows.
 */
#pragma once
// Control ids of the controller link's dialogs. Each widget's object name is its id as
// text, so tests find a control by the number the dialog template gives it.

#include "base/dialog_buttons.h"

namespace orvane::ctl {

// GpsBox
constexpr int kGpsHour = 1129;
constexpr int kGpsMinute = 1130;
constexpr int kGpsSecond = 1131;
// The ids are the template's numbers and do not follow the order of the controls, as with this
// one, so always look an id up by name.
constexpr int kGpsUtcOffset = 1152;
constexpr int kGpsSetTime = 1132;
constexpr int kGpsDay = 1133;
constexpr int kGpsMonth = 1134;
constexpr int kGpsYear = 1135;
constexpr int kGpsSetDate = 1136;
// Each axis has two hemisphere choices: North and South here, East and West below.
constexpr int kGpsNorth = 1147;
constexpr int kGpsSouth = 1148;
constexpr int kGpsLatDegrees = 1137;
constexpr int kGpsLatMinutes = 1138;
constexpr int kGpsLatSeconds = 1139;
constexpr int kGpsSetLatitude = 1143;
constexpr int kGpsEast = 1149;
constexpr int kGpsWest = 1150;
constexpr int kGpsLongDegrees = 1140;
constexpr int kGpsLongMinutes = 1141;
constexpr int kGpsLongSeconds = 1142;
constexpr int kGpsSetLongitude = 1144;
constexpr int kGpsInitialise = 1146;
constexpr int kGpsSelfTest = 1151;
constexpr int kGpsReset = 1145;

// VsxBox
constexpr int kVsxEnable = 1066;
constexpr int kVsxInitialChannel = 1027;
constexpr int kVsxInitialChannelArrows = 1029;
constexpr int kVsxChannelCount = 1025;
constexpr int kVsxChannelCountArrows = 1169;
constexpr int kVsxIncrement = 1064;
constexpr int kVsxSetChannelNow = 1065;
constexpr int kVsxInputChannel = 1030;
constexpr int kVsxInputChannelArrows = 1031;

// AR3000aBox
constexpr int kArEnable = 1173;
// These arrays are indexed by channel 0 to 3, the same order as the arrays in Ar3000aFields.
// Frequency and mode ids alternate within each channel.
constexpr int kArFrequency[4] = {1174, 1176, 1178, 1180};
constexpr int kArMode[4] = {1175, 1177, 1179, 1181};
constexpr int kArAttenuator[4] = {1182, 1183, 1184, 1185};
// The baud-rate selector is a single control that serves all four channels.
constexpr int kArBaudRate = 1186;

// GpsDiffBox
constexpr int kDiffEnable = 1187;
// This id has the same value as kArBaudRate, but the two belong to different dialogs.
constexpr int kDiffBaudRate = 1186;

// PortsBox
constexpr int kPortList = 1004;
constexpr int kPortReopen = 1005;

// What the controls say.
namespace label {
// Labels follow the same per-dialog grouping as the ids above.
constexpr const char* kDone = "Done";

constexpr const char* kSetTime = "Set Time";
constexpr const char* kSetDate = "Set Date";
constexpr const char* kSetPosition = "Set Position";
constexpr const char* kSet = "Set";
// Field captions of the GPS time, date and position groups.
constexpr const char* kHour = "Hour";
constexpr const char* kMinute = "Minute";
constexpr const char* kSecond = "Second";
constexpr const char* kUtcOffset = "Local UTC offset";
constexpr const char* kDay = "Day";
constexpr const char* kMonth = "Month";
constexpr const char* kYear = "Year";
constexpr const char* kLatitude = "Latitude";
constexpr const char* kLongitude = "Longitude";
constexpr const char* kNorth = "North";
constexpr const char* kSouth = "South";
constexpr const char* kEast = "East";
constexpr const char* kWest = "West";
constexpr const char* kDegrees = "Deg";
constexpr const char* kMinutes = "Min";
constexpr const char* kSeconds = "Sec";
constexpr const char* kInitialise = "Initalise";
constexpr const char* kSelfTest = "Self test";
constexpr const char* kReset = "Reset";

constexpr const char* kEnableVsx = "Enable VSX3300 mode";
constexpr const char* kInitialChannel = "Initial channel";
constexpr const char* kChannelCount = "Number of channels";
constexpr const char* kIncrement = "Increment channel";
constexpr const char* kSetChannelNow = "Set inital channel now";
constexpr const char* kVsxChannel = "VSX3300 channel";

constexpr const char* kEnableAr3000a = "Enable AR3000A scan mode";
// A printf format that takes a channel number as its single %d.
constexpr const char* kChannel = "Channel %d";
// Caption of the frequency column; the values are read as MHz.
constexpr const char* kFrequency = "Frequency (MHz)";
constexpr const char* kMode = "Mode";
constexpr const char* kAttenuator = "ATT On";
constexpr const char* kBaudRate = "Baud rate";

constexpr const char* kEnableGpsDiff = "Enable GPS Differential Mode";

constexpr const char* kPcPort = "PC Port";
// Caption of the option to reopen a port whose device returns.
constexpr const char* kReopenWhenBack = "Reopen a port that comes back";
}  // namespace label

}  // namespace orvane::ctl
