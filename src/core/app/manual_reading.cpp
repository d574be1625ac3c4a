/*
 * Fills the manual reading dialog from the current reading, or from its averages, while holding
 * the reading lock. It then checks the dialog's text and writes gReading.manual only when every
 * field passes. Positions outside their limit are refused, while readings are clamped into a byte.
 * Each refusal shows a message box owned by the dialog.
 */
#include "app/manual_reading.h"

#include <cstdint>

#include "app/settings_dialog_texts.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/typed_text.h"
#include "data/current_reading.h"

namespace orvane {
namespace {

// This returns false so that a caller can end with "return Refuse(...)" in one step.
bool Refuse(const char* message) {
  GetShell().ShowMessage(Owner::ActiveDialog, message, Icon::Exclamation, Buttons::Ok);
  return false;
}

bool ReadPosition(const std::string& typed, int64_t limit, int32_t& position) {
  int64_t value = 0;
  if (ReadTypedInteger(typed, value) != TypedNumber::Number) return false;
  // The range check runs before the value is narrowed to int32_t, and both ends of the
  // -limit..limit range are inclusive.
  if (value < -limit || value > limit) return false;
  position = static_cast<int32_t>(value);
  return true;
}

bool ReadReading(const std::string& typed, uint8_t& reading) {
  int64_t value = 0;
  if (ReadTypedInteger(typed, value) != TypedNumber::Number) return false;
  // Example: a typed 300 becomes 255, and -5 becomes 0; text that is not a number is refused
  // instead.
  reading = static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
  return true;
}

}  // namespace

ManualReadingForm ManualReadingPrefill() {
  int32_t latitude = 0;
  int32_t longitude = 0;
  uint8_t reading[4] = {};
  {
    // The lock is held while the averages or current values are read, so the form's position and
    // readings are read together.
    std::lock_guard guard(gReading.lock);
    if (TestState(STATE_AVERAGING)) {
      // The histories belong to the next record while recording; otherwise they are
      // consumed as an append would.
      const HistoryReset reset = TestState(STATE_RECORDING) ? HistoryReset::Keep : HistoryReset::Empty;
      // The reset goes only to the last call of each group: the longitude for the position, and
      // channel 4 (index 3) for the readings. The calls made before it still read the histories.
      latitude = AveragePosition(Axis::Latitude, HistoryReset::Keep);
      longitude = AveragePosition(Axis::Longitude, reset);
      for (int c = 0; c < 4; ++c) reading[c] = AverageReading(c, c == 3 ? reset : HistoryReset::Keep);
    } else {
      latitude = gReading.current.latitude;
      longitude = gReading.current.longitude;
      for (int c = 0; c < 4; ++c) reading[c] = gReading.current.reading[c];
    }
  }
  ManualReadingForm form;
  form.latitude = std::to_string(latitude);
  form.longitude = std::to_string(longitude);
  for (int c = 0; c < 4; ++c) form.reading[c] = std::to_string(reading[c]);
  return form;
}

bool AcceptManualReading(const ManualReadingForm& form) {
  // This is value-initialised. gReading.manual is assigned only after every field passes, so a
  // refusal leaves it as it was.
  ManualReading manual{};
  if (!ReadPosition(form.latitude, kMaxLatitudeMsec, manual.latitude)) return Refuse(text::kInvalidLatitude);
  if (!ReadPosition(form.longitude, kMaxLongitudeMsec, manual.longitude))
    return Refuse(text::kInvalidLongitude);
  for (int c = 0; c < 4; ++c) {
    if (!ReadReading(form.reading[c], manual.reading[c])) return Refuse(text::kInvalidReading[c]);
  }
  gReading.manual = manual;
  return true;
}

}  // namespace orvane
