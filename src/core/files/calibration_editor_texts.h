#pragma once
// The calibration editor "CalibrationBox": control ids and texts. The words are the
// program's own, spelling included.

namespace orvane {

constexpr int kCalChannelButton[4] = {1067, 1068, 1069, 1070};
constexpr int kCalList = 1047;
constexpr int kCalPowerEdit = 1075;
constexpr int kCalValueEdit = 1076;
constexpr int kCalInsertPower = 1077;
constexpr int kCalAdd = 1041;
constexpr int kCalChange = 1042;
constexpr int kCalDelete = 1043;
constexpr int kCalNew = 1095;
constexpr int kCalOpen = 1073;
constexpr int kCalSave = 1071;
constexpr int kCalSaveAs = 1072;

}  // namespace orvane

namespace orvane::text {

constexpr const char* kCalEditorTemplateTitle = "ORVANE - Calibration";
constexpr const char* kCalEditorTitle = "ORVANE - Calibration [ %s ]";
constexpr const char* kCalChannelSelect = "Channel Select";
constexpr const char* kCalChannelLabel[4] = {"Channel 1", "Channel 2", "Channel 3", "Channel 4"};
constexpr const char* kCalCurveLabel = "Power calibration curve";
constexpr const char* kCalPowerAxis = "Power (X axis)";
constexpr const char* kCalValueAxis = "Value (Y axis)";
constexpr const char* kCalPowerLabel = "Power";
constexpr const char* kCalValueLabel = "Value";
constexpr const char* kCalInsertPowerLabel = "Insert Power";
constexpr const char* kCalAddLabel = "Add";
constexpr const char* kCalChangeLabel = "Change";
constexpr const char* kCalDeleteLabel = "Delete";
constexpr const char* kCalDoneLabel = "Done";
constexpr const char* kCalHelpLabel = "Help";
constexpr const char* kCalFileGroup = "File";
constexpr const char* kCalNewLabel = "New";
constexpr const char* kCalOpenLabel = "Open";
constexpr const char* kCalSaveLabel = "Save";
constexpr const char* kCalSaveAsLabel = "Save as";

constexpr const char* kCalSaveQuestion =
    "Current data for channel %d\nhas been changed\n\nDo you want to save it?";
constexpr const char* kCalMaximumEntries = "Maximum number of entires (255)\nhas been reached";
constexpr const char* kCalInvalidPower = "Invalid power\n(Range 0 - 255)";
constexpr const char* kCalNoEntryToChange = "No entry highlighted to change";
constexpr const char* kCalEntryExists = "An entry already exist for a power of %03d";
constexpr const char* kCalNoEntryToDelete = "No entry highlighted to delete";
constexpr const char* kCalNoDataToSave = "No data to save";
// A value that is not a finite number would make every lookup entry near it meaningless.
constexpr const char* kCalInvalidValue = "Invalid value\n(a number)";
// New empties the file it is given; an existing one is not emptied unasked.
constexpr const char* kCalReplaceQuestion = "%s already exists.\nDo you want to replace it?";

}  // namespace orvane::text
