#pragma once
// The text forms of positions and calibrated readings, with the formats as arguments: the
// views, the listing text file and the printed listing all write them this way.
//
// Every routine writes at most outSize bytes including the terminator and returns out.
// Numbers are written with std::to_chars, so the C library's locale (which the window
// system sets from the desktop) never turns a point into a comma.

#include <cstddef>
#include <cstdint>

namespace orvane {

constexpr int kAxisLatitude = 1;
constexpr int kAxisLongitude = 2;

// "Lat/Long": 1 degrees, 2 degrees and minutes, 3 degrees, minutes and seconds, anything
// else milliseconds of arc. "Sign": 2 a leading minus, anything else a hemisphere letter.
constexpr int kLatLongDegrees = 1;
constexpr int kLatLongDegMin = 2;
constexpr int kLatLongDegMinSec = 3;
constexpr int kLatLongMilliseconds = 4;
constexpr int kSignLetter = 1;
constexpr int kSignMinus = 2;

// "Decimal places": -1 the raw value, 0 the whole calibrated value, 1 one decimal,
// anything else three decimals.
constexpr int kDecimalsRaw = -1;

// A text buffer large enough for any position or reading text.
constexpr std::size_t kValueTextSize = 64;

char* FormatLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                      std::size_t outSize);

// The form of the listing text file and the printed listing: as FormatLatLongAs, but zero
// and positive values carry a "+" under +/- in the formats with degrees.
char* FormatSignedLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                            std::size_t outSize);

// value is the calibrated value of raw; decimalPlaces -1 shows raw itself.
char* FormatCalibratedAs(float value, uint8_t raw, int decimalPlaces, char* out, std::size_t outSize);

// Appends to a bounded text, always leaving it terminated.
class BoundedText {
 public:
  BoundedText(char* out, std::size_t size);
  BoundedText& Add(const char* text);
  BoundedText& Int(int64_t value);
  // The value's own digits: a float printed to a fixed number of decimals.
  BoundedText& Fixed(float value, int decimals);

 private:
  char* out_;
  std::size_t size_;
  std::size_t length_ = 0;
};

}  // namespace orvane
