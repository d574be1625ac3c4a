#pragma once
// How positions and readings are shown: the "Lat/Long", "Sign" and "Decimal places"
// settings, held for the windows (section "Listing"), the listing file and the printed
// listing, each with the same rules.

#include <cstdint>

namespace orvane {

struct DisplayFormat {
  int32_t latLong;        // "Lat/Long": 1 Deg, 2 Deg Min, 3 Deg Min Sec, 4 Milliseconds
  int32_t sign;           // "Sign": 1 North/South, 2 +/-
  int32_t decimalPlaces;  // "Decimal places": -1 raw readings, 0, 1 or 3
};

// The formats brought to the values the dialogs offer: a position format other than 2, 3
// or 4 is 1 ("Deg"); a hemisphere style other than 2 is 1 ("North/South"); a reading
// format other than -1, 1 or 3 is 0 ("0").
DisplayFormat OfferedDisplayFormat(const DisplayFormat& held);

// The three settings of a section, each as in unset when the file has none.
DisplayFormat ReadDisplayFormat(const char* section, const DisplayFormat& unset);
void WriteDisplayFormat(const char* section, const DisplayFormat& format);

}  // namespace orvane
