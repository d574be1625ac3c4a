/*
 * Turns positions and readings into text using the display formats in gViews.format and the
 * calibration lookups, handing the work to the "As" forms. It can also append the controller input
 * number when the channel is the VSX3300 input channel.
 */
#include "views/value_format.h"

#include <cstring>

#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The input number a reading text names, or -1 when it names none.
int InputNumberOf(int recordIndex) {
  // The live reading takes its input number from the controller snapshot, where 0 means none.
  if (recordIndex == kLiveReading) {
    const int input = SnapshotCurrent().inputNumber;
    return input != 0 ? input : -1;
  }
  // Any other negative or past-the-end index names no record.
  if (recordIndex < 0 || recordIndex >= gSurvey.records.count) return -1;
  // A record names an input number only when its REC_INPUT_NUMBER flag is set; otherwise its
  // stored number is ignored.
  if (!(gSurvey.records.flags[recordIndex] & REC_INPUT_NUMBER)) return -1;
  return gSurvey.records.inputNumber[recordIndex];
}

}  // namespace

char* FormatLatLong(int32_t value, int axis, char* out, std::size_t outSize) {
  return FormatLatLongAs(value, axis, gViews.format.latLong, gViews.format.sign, out, outSize);
}

char* FormatReading(int channel, uint8_t raw, char* out, std::size_t outSize) {
  // raw is a uint8_t, so it indexes lookup only within 0..255.
  return FormatCalibratedAs(gCal[channel].lookup[raw], raw, gViews.format.decimalPlaces, out, outSize);
}

char* AppendInputNumber(int channel, int recordIndex, char* out, std::size_t outSize) {
  // Readings on every other channel are left as they are.
  if (channel != gAccessory.vsxInputChannel) return out;
  const int input = InputNumberOf(recordIndex);
  if (input < 0) return out;
  return AppendInputSuffix(input, out, outSize);
}

char* AppendInputSuffix(int inputNumber, char* out, std::size_t outSize) {
  const std::size_t length = std::strlen(out);
  // A full buffer, with no byte left past the text, is returned unchanged.
  if (length >= outSize) return out;
  // Writes into the tail of out with only the remaining room: with outSize 16 and "12.5" in out,
  // 12 bytes are left for " [3]".
  BoundedText suffix(out + length, outSize - length);
  suffix.Add(" [").Int(inputNumber).Add("]");
  return out;
}

}  // namespace orvane
