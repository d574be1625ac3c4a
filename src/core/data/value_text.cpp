#include "data/value_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace orvane {
namespace {

constexpr int64_t kMsPerDegree = 3'600'000;
constexpr int64_t kMsPerMinute = 60'000;
constexpr int kMagnitudeSize = 128;  // the magnitude text holds at most 127 characters

// Degrees, minutes and seconds of a magnitude. The 64-bit magnitude keeps the most
// negative position (whose absolute value does not fit 32 bits) exact.
void BuildMagnitude(int64_t a, int latLongFormat, BoundedText& text) {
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

}  // namespace

BoundedText::BoundedText(char* out, std::size_t size) : out_(out), size_(size) {
  if (size_ > 0) out_[0] = '\0';
}

BoundedText& BoundedText::Add(const char* text) {
  for (; *text && length_ + 1 < size_; ++text) out_[length_++] = *text;
  if (size_ > 0) out_[length_] = '\0';
  return *this;
}

BoundedText& BoundedText::Int(int64_t value) {
  char digits[24];
  const auto result = std::to_chars(digits, digits + sizeof digits - 1, value);
  *result.ptr = '\0';
  return Add(digits);
}

BoundedText& BoundedText::Fixed(float value, int decimals) {
  char digits[64];
  const auto result =
      std::to_chars(digits, digits + sizeof digits - 1, value, std::chars_format::fixed, decimals);
  *(result.ec == std::errc() ? result.ptr : digits) = '\0';
  return Add(digits);
}

char* FormatLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                      std::size_t outSize) {
  char magnitude[kMagnitudeSize];
  BoundedText m(magnitude, sizeof magnitude);
  BuildMagnitude(std::abs(static_cast<int64_t>(value)), latLongFormat, m);

  BoundedText text(out, outSize);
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

char* FormatSignedLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                            std::size_t outSize) {
  const bool plus = signStyle == kSignMinus && value >= 0 && latLongFormat >= kLatLongDegrees &&
                    latLongFormat <= kLatLongDegMinSec;
  if (!plus || outSize < 2) return FormatLatLongAs(value, axis, latLongFormat, signStyle, out, outSize);
  out[0] = '+';
  FormatLatLongAs(value, axis, latLongFormat, signStyle, out + 1, outSize - 1);
  return out;
}

char* FormatCalibratedAs(float value, uint8_t raw, int decimalPlaces, char* out, std::size_t outSize) {
  BoundedText text(out, outSize);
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

}  // namespace orvane
