#pragma once
// How positions and readings are shown: the three "Listing" display settings.

#include <cstdint>

namespace orvane {

struct DisplayFormat {
  int32_t latLong;        // "Lat/Long", 1..4
  int32_t sign;           // "Sign", 1..2
  int32_t decimalPlaces;  // "Decimal places": -1 raw readings, 0, 1 or 3
};

}  // namespace orvane
