#include "views/value_format.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr int64_t kMsPerDegree = 3'600'000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kMagnitudeSize = 128;  // the magnitude text holds at most 127 characters

// Appends to a bounded text, always leaving it terminated.
class Text {
 public:
  Text(char* out, std::size_t size) : out_(out), size_(size) {
    if (size_ > 0) out_[0] = '\0';
  }

  Text& Add(const char* text) {
    for (; *text && length_ + 1 < size_; ++text) out_[length_++] = *text;
    Terminate();
    return *this;
  }

  Text& Int(int64_t value) {
    char digits[24];
    const auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
    *result.ptr = '\0';
    return Add(digits);
  }

  // The value's own digits: a float printed to a fixed number of decimals.
  Text& Fixed(float value, int decimals) {
    char digits[64];
    const auto result =
        std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::fixed, decimals);
    *(result.ec == std::errc() ? result.ptr : digits) = '\0';
    return Add(digits);
  }

 private:
  void Terminate() {
    if (size_ > 0) out_[length_] = '\0';
  }

  char* out_;
  std::size_t size_;
  std::size_t length_ = 0;
};

// Degrees, minutes and seconds of a magnitude. The 64-bit magnitude keeps the most
// negative position (whose absolute value does not fit 32 bits) exact.
void BuildMagnitude(int64_t a, int latLongFormat, Text& text) {
  const int64_t degrees = a / kMsPerDegree;
  const int64_t rest = a % kMsPerDegree;
  // Each fraction is narrowed to single precision before it is printed: the text shows the
  // float's own digits, as every earlier version of this program wrote them.
  switch (latLongFormat) {
    case kLatLongDegrees:
      text.Fixed(static_cast<float>(static_cast<double>(a) / 3'600'000.0), 7);
      return;
    case kLatLongDegMin:
      text.Int(degrees).Add(" ").Fixed(static_cast<float>(static_cast<double>(rest) / 60'000.0), 5);
      return;
    case kLatLongDegMinSec:
      text.Int(degrees).Add(" ").Int(rest / kMsPerMinute).Add(" ");
      text.Fixed(static_cast<float>(static_cast<double>(rest % kMsPerMinute) / 1'000.0), 3);
      return;
    default:
      text.Int(a);
      return;
  }
}

// The input number a reading text names, or -1 when it names none.
int InputNumberOf(int recordIndex) {
  if (recordIndex == kLiveReading) {
    const int input = SnapshotCurrent().inputNumber;
    return input != 0 ? input : -1;
  }
  if (recordIndex < 0 || recordIndex >= gSurvey.records.count) return -1;
  if (!(gSurvey.records.flags[recordIndex] & REC_INPUT_NUMBER)) return -1;
  return gSurvey.records.inputNumber[recordIndex];
}

}  // namespace

char* FormatLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                      std::size_t outSize) {
  char magnitude[kMagnitudeSize];
  Text m(magnitude, sizeof magnitude);
  BuildMagnitude(std::abs(static_cast<int64_t>(value)), latLongFormat, m);

  Text text(out, outSize);
  const bool negative = value < 0;
  if (signStyle == kSignMinus) {
    if (negative) text.Add("-");
    text.Add(magnitude);
    return out;
  }
  const char* hemisphere = axis == kAxisLatitude ? (negative ? " S" : " N") : (negative ? " W" : " E");
  text.Add(magnitude).Add(hemisphere);
  return out;
}

char* FormatLatLong(int32_t value, int axis, char* out, std::size_t outSize) {
  return FormatLatLongAs(value, axis, gViews.format.latLong, gViews.format.sign, out, outSize);
}

char* FormatCalibratedAs(float value, uint8_t raw, int decimalPlaces, char* out, std::size_t outSize) {
  Text text(out, outSize);
  switch (decimalPlaces) {
    case kDecimalsRaw:
      text.Int(raw);
      return out;
    case 0:
      // Truncated toward zero. A value past the integers (a calibration file may hold
      // anything) is shown whole instead of being converted, which has no defined result.
      if (value > -2147483648.0f && value < 2147483648.0f) {
        text.Int(static_cast<int32_t>(value));
      } else {
        text.Fixed(std::trunc(value), 0);
      }
      return out;
    case 1:
      text.Fixed(value, 1);
      return out;
    default:
      text.Fixed(value, 3);
      return out;
  }
}

char* FormatReading(int channel, uint8_t raw, char* out, std::size_t outSize) {
  return FormatCalibratedAs(gCal[channel].lookup[raw], raw, gViews.format.decimalPlaces, out, outSize);
}

char* AppendInputNumber(int channel, int recordIndex, char* out, std::size_t outSize) {
  if (channel != gAccessory.vsxInputChannel) return out;
  const int input = InputNumberOf(recordIndex);
  if (input < 0) return out;
  const std::size_t length = std::strlen(out);
  if (length >= outSize) return out;
  Text suffix(out + length, outSize - length);
  suffix.Add(" [").Int(input).Add("]");
  return out;
}

}  // namespace orvane
