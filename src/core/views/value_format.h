#pragma once
// The text forms of positions and readings that the views show. The plain routines read
// the three display settings of section "Listing" (gViews.format), the calibration
// lookups and the VSX3300 input channel; the "As" forms take the formats as arguments.
//
// Every routine writes at most outSize bytes including the terminator and returns out.
// Numbers are written with std::to_chars and snprintf("%d"), so the C library's locale
// (which the window system sets from the desktop) never turns a point into a comma.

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

// AppendInputNumber's record index for the live reading.
constexpr int kLiveReading = -1;

// A text buffer large enough for any position or reading text.
constexpr std::size_t kValueTextSize = 64;

char* FormatLatLongAs(int32_t value, int axis, int latLongFormat, int signStyle, char* out,
                      std::size_t outSize);
char* FormatLatLong(int32_t value, int axis, char* out, std::size_t outSize);

// value is the calibrated value of raw; decimalPlaces -1 shows raw itself.
char* FormatCalibratedAs(float value, uint8_t raw, int decimalPlaces, char* out, std::size_t outSize);
char* FormatReading(int channel, uint8_t raw, char* out, std::size_t outSize);

// Appends " [n]" to the reading text in out when channel is the VSX3300 input channel and
// the record (or, for kLiveReading, the controller now) names an input number.
char* AppendInputNumber(int channel, int recordIndex, char* out, std::size_t outSize);

}  // namespace orvane
