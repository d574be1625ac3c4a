#pragma once
// The record settings dialog's rules: what it shows when it opens and what its OK accepts,
// refuses and stores (the intervals, autosave, averaging and the four channel labels).

#include <string>

#include "data/survey.h"

namespace orvane {

// Upper bounds of the intervals, so that no countdown in seconds can overflow.
constexpr int kMaxRecordSeconds = 86400;   // one day
constexpr int kMaxRecordMeters = 100000;   // 100 km
constexpr int kMaxAutosaveMinutes = 1440;  // one day

// The dialog's controls, as text where the user types.
struct RecordSettingsForm {
  bool distance = false;  // "Distance" rather than "Time"
  std::string seconds;
  std::string metres;
  bool autosave = false;
  std::string minutes;
  bool averaging = false;
  std::string label[kChannels];
};

// The settings in force, as the dialog shows them when it opens.
RecordSettingsForm CurrentRecordSettings();

// OK: refuses with a message box owned by the dialog and stores nothing (false), or stores
// every setting, writes its key and has the Listing show the new labels (true). An empty
// interval, 0 or a negative one counts as 1.
bool ApplyRecordSettings(const RecordSettingsForm& form);

}  // namespace orvane
