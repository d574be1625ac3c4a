/*
 * Turns the record settings dialog's form into engine settings and back. CurrentRecordSettings
 * fills the form from gRecording, the state word and the survey's channel names.
 * ApplyRecordSettings checks every field before it changes anything, so a refusal leaves memory,
 * the state bits and the settings file as they were. After that, each value goes both into memory
 * and into the settings file's general section.
 */
#include "app/record_settings.h"

#include <cstdint>
#include <cstring>

#include "app/recording_engine.h"
#include "app/settings_dialog_texts.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/typed_text.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

// Returns false, so that a check can refuse and return in one statement once the box is closed.
bool Refuse(const char* message) {
  GetShell().ShowMessage(Owner::ActiveDialog, message, Icon::Exclamation, Buttons::Ok);
  return false;
}

// An interval as typed: nothing, 0 or a negative number means the shortest, 1.
bool ReadInterval(const std::string& typed, int maximum, int32_t& interval) {
  int64_t value = 1;
  const TypedNumber read = ReadTypedInteger(typed, value);
  if (read == TypedNumber::NotANumber) return false;
  // Examples: "" and "0" and "-3" all become 1, "86401" against a maximum of 86400 fails, and
  // "abc" fails.
  if (read == TypedNumber::Empty || value < 1) value = 1;
  if (value > maximum) return false;
  // Here value lies in 1..maximum, so it fits in 32 bits.
  interval = static_cast<int32_t>(value);
  return true;
}

// The state bit follows on through SetStateIf, and the key gets "1" or "0", so the setting is the
// same on the next start.
void WriteSwitch(const char* key, uint32_t bit, bool on) {
  SetStateIf(bit, on);
  WriteSetting(keys::kGeneral, key, on ? "1" : "0");
}

// The labels are part of the survey: once it holds records, a new label is a change to save.
void StoreChannelLabels(const RecordSettingsForm& form) {
  bool changed = false;
  for (int c = 0; c < kChannels; ++c) {
    // The comparison on the next line is made before the old name is overwritten. Zeroing the
    // whole field first leaves no bytes of a longer old name behind the new one.
    const std::string label = CutText(form.label[c], kChannelNameSize);
    changed = changed || label != gSurvey.channelName[c];
    std::memset(gSurvey.channelName[c], 0, kChannelNameSize);
    std::memcpy(gSurvey.channelName[c], label.data(), label.size());
  }
  // A label change only marks the survey changed when there are records to save.
  if (changed && gSurvey.records.count > 0) SetState(STATE_CHANGED);
  GetShell().RequestRepaint(View::Listing, Area::Whole, true);
}

}  // namespace

RecordSettingsForm CurrentRecordSettings() {
  RecordSettingsForm form;
  form.distance = TestState(STATE_DISTANCE_INTERVAL);
  form.seconds = std::to_string(gRecording.settings.intervalSeconds);
  form.metres = std::to_string(gRecording.settings.intervalMeters);
  form.autosave = TestState(STATE_AUTOSAVE);
  form.minutes = std::to_string(gRecording.settings.autosaveMinutes);
  form.averaging = TestState(STATE_AVERAGING);
  for (int c = 0; c < kChannels; ++c) form.label[c] = gSurvey.channelName[c];
  return form;
}

bool ApplyRecordSettings(const RecordSettingsForm& form) {
  // The VSX check comes before the numbers. The metres are still checked when time mode is chosen.
  if (form.distance && TestState(STATE_VSX_MODE)) return Refuse(text::kDistanceWithVsx);
  int32_t seconds = 1;
  int32_t metres = 1;
  int32_t minutes = 1;
  if (!ReadInterval(form.seconds, kMaxRecordSeconds, seconds)) return Refuse(text::kInvalidRecordSeconds);
  if (!ReadInterval(form.metres, kMaxRecordMeters, metres)) return Refuse(text::kInvalidRecordMeters);
  if (!ReadInterval(form.minutes, kMaxAutosaveMinutes, minutes)) return Refuse(text::kInvalidAutosaveMinutes);

  // Writing starts only after all three intervals have been read.
  WriteSwitch(keys::kRecordIntervalInMeters, STATE_DISTANCE_INTERVAL, form.distance);
  gRecording.settings.intervalSeconds = seconds;
  WriteSettingInt(keys::kGeneral, keys::kRecordIntervalSeconds, seconds);
  gRecording.settings.intervalMeters = metres;
  WriteSettingInt(keys::kGeneral, keys::kRecordIntervalMeters, metres);
  StoreChannelLabels(form);
  WriteSwitch(keys::kAutosaveEnable, STATE_AUTOSAVE, form.autosave);
  gRecording.settings.autosaveMinutes = minutes;
  WriteSettingInt(keys::kGeneral, keys::kAutosaveInterval, minutes);
  WriteSwitch(keys::kAveraging, STATE_AVERAGING, form.averaging);
  return true;
}

}  // namespace orvane
