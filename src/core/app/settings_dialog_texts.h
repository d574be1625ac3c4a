/*
 * Arrays indexed by channel hold channel 1 first, and arrays indexed by font view follow the
 * Listing, Plot, Chart order of preferences.h. Index 0 is therefore channel 1 or the Listing. Each
 * dialog's controls and texts are grouped under the template name the texts give for it.
 */
#pragma once
// The record settings, manual reading, preferences and display settings dialogs: their
// templates, titles, control ids, labels and messages. The words are the program's own.

#include "base/dialog_buttons.h"

namespace orvane {

namespace ctl {

// RecSettingsBox
constexpr int kTimeRadio = 1195;
// The interval radio pair. Only one of kTimeRadio and kDistanceRadio is checked, matching
// RecordSettingsForm::distance.
constexpr int kDistanceRadio = 1196;
constexpr int kSecondsEdit = 1109;
constexpr int kMetresEdit = 1112;
constexpr int kAutosaveCheck = 1111;
constexpr int kMinutesEdit = 1110;
constexpr int kAveragingCheck = 1153;
// kChannelLabelEdit[c] holds the label of channel c + 1 and pairs with kChannelLabelCaption[c].
constexpr int kChannelLabelEdit[4] = {1209, 1210, 1211, 1212};

// ManRecBox
constexpr int kLatitudeEdit = 1171;
constexpr int kLongitudeEdit = 1170;
// kReadingEdit[c] pairs with kReadingCaption[c] and kInvalidReading[c].
constexpr int kReadingEdit[4] = {1172, 1173, 1174, 1175};

// PrefBox: Listing, Plot, Chart in that order.
constexpr int kFontList[3] = {1117, 1118, 1119};
// The edits and spin buttons share their index with kFontList and kInvalidFontSize.
constexpr int kFontSizeEdit[3] = {1120, 1121, 1122};
constexpr int kFontSizeSpin[3] = {1123, 1124, 1125};
constexpr int kShowPathCheck = 1126;
constexpr int kLoadStoredDataCheck = 1127;
constexpr int kCheckStoredDataCheck = 1128;
constexpr int kPlotCurrentPositionCheck = 1129;
constexpr int kShowLegendCheck = 1310;
constexpr int kShowBackgroundMapCheck = 1311;
constexpr int kBackgroundMapEdit = 1312;
constexpr int kBackgroundMapSelect = 1313;

}  // namespace ctl

// DisplayBox: one radio button of a group and the value it stands for.
struct DisplayButton {
  // id is the radio button's control id, value is what gets stored when it is checked, and label
  // is its caption.
  int id;
  int value;
  const char* label;
};

// The values 1 to 4 run in button order. Milliseconds has the id 1105, which is out of sequence
// with the other three.
constexpr DisplayButton kLatLongButtons[4] = {
    {1088, 1, "Deg"}, {1089, 2, "Deg Min"}, {1090, 3, "Deg Min Sec"}, {1105, 4, "Milliseconds"}};
constexpr DisplayButton kSignButtons[2] = {{1091, 1, "North/South"}, {1092, 2, "+/-"}};
// The value is a count of decimal places, with -1 for Raw. No button stands for 2; start-up maps
// such a stored value to an offered one.
constexpr DisplayButton kReadingButtons[4] = {
    {1093, 0, "0"}, {1094, 1, "0.0"}, {1096, 3, "0.000"}, {1100, -1, "Raw"}};

namespace text {

constexpr const char* kRecSettingsTemplate = "RecSettingsBox";
constexpr const char* kRecSettingsTitle = "ORVANE - Record settings";
constexpr const char* kIntervalGroup = "Record interval";
constexpr const char* kTimeLabel = "Time";
constexpr const char* kDistanceLabel = "Distance";
constexpr const char* kSecondsLabel = "Second(s)";
constexpr const char* kMetresLabel = "Meters";
constexpr const char* kAutosaveGroup = "Autosave";
constexpr const char* kAutosaveEnableLabel = "Enable";
constexpr const char* kMinutesLabel = "Minute(s)";
constexpr const char* kAveragingLabel = "Average last 3 readings in interval";
constexpr const char* kChannelLabelsGroup = "Channel labels";
constexpr const char* kChannelLabelCaption[4] = {"Ch 1", "Ch 2", "Ch 3", "Ch 4"};

constexpr const char* kManRecTemplate = "ManRecBox";
constexpr const char* kManRecTitle = "Take Manual Reading";
constexpr const char* kLatitudeLabel = "Latitude (Y axis)";
constexpr const char* kLongitudeLabel = "Longitude (X axis)";
constexpr const char* kPositionUnit = "mSec";
constexpr const char* kReadingCaption[4] = {"Ch1", "Ch2", "Ch3", "Ch4"};

constexpr const char* kPrefTemplate = "PrefBox";
constexpr const char* kPrefTitle = "ORVANE - Preferences";
constexpr const char* kFontsGroup = "Fonts";
constexpr const char* kFontViewLabel[3] = {"Listing", "Plot", "Chart"};
constexpr const char* kShowPathLabel = "Show full path in filename";
constexpr const char* kLoadStoredDataLabel = "Load original calibration files on data file open";
constexpr const char* kCheckStoredDataLabel = "Check parameters on data file save";
constexpr const char* kPlotCurrentPositionLabel = "Show current position in plot window";
constexpr const char* kPlotExtrasGroup = "Plot window";
constexpr const char* kShowLegendLabel = "Show the colour legend";
constexpr const char* kShowBackgroundMapLabel = "Show a background map:";
constexpr const char* kBackgroundMapSelectLabel = "Select";

constexpr const char* kDisplayTemplate = "DisplayBox";
constexpr const char* kDisplayTitle = "ORVANE - Display settings";
constexpr const char* kLatLongGroup = "Lat/Long";
constexpr const char* kReadingGroup = "Reading";

// What OK refuses. Each box is titled "ORVANE", owned by the dialog, which stays open.
constexpr const char* kDistanceWithVsx =
    "A distance recording interval and VSX mode are incompatible.\nUse one or the other, but not both at "
    "once.";
// These three ranges repeat kMaxRecordSeconds, kMaxRecordMeters and kMaxAutosaveMinutes from
// record_settings.h.
constexpr const char* kInvalidRecordSeconds = "Invalid record interval\n(Range 1 - 86400 seconds)";
constexpr const char* kInvalidRecordMeters = "Invalid record interval\n(Range 1 - 100000 meters)";
constexpr const char* kInvalidAutosaveMinutes = "Invalid autosave interval\n(Range 1 - 1440 minutes)";
// 324000000 mSec is 90 degrees (90 × 3600 × 1000). The longitude range of 648000000 is 180
// degrees.
constexpr const char* kInvalidLatitude = "Invalid latitude\n(Range -324000000 - 324000000 mSec)";
constexpr const char* kInvalidLongitude = "Invalid longitude\n(Range -648000000 - 648000000 mSec)";
// A manual reading is limited to 0..255, so it fits in one byte.
constexpr const char* kInvalidReading[4] = {
    "Invalid Ch1 reading\n(Range 0 - 255)", "Invalid Ch2 reading\n(Range 0 - 255)",
    "Invalid Ch3 reading\n(Range 0 - 255)", "Invalid Ch4 reading\n(Range 0 - 255)"};
// These ranges repeat kMinFontSize and kMaxFontSize.
constexpr const char* kInvalidFontSize[3] = {"Invalid Listing font size\n(Range 1 - 100)",
                                             "Invalid Plot font size\n(Range 1 - 100)",
                                             "Invalid Chart font size\n(Range 1 - 100)"};

}  // namespace text

}  // namespace orvane
