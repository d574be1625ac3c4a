#pragma once
// Bits of the GPS status byte the controller reports in "ES".

#include <cstdint>

namespace orvane {

constexpr uint8_t GPS_TOO_FEW_SATELLITES = 0x01;
constexpr uint8_t GPS_DIFFERENTIAL = 0x04;  // differential correction active
constexpr uint8_t GPS_ACQUIRING = 0x08;     // acquiring satellites or position hold
constexpr uint8_t GPS_FIXES = 0x30;         // either bit: the receiver gives position fixes

}  // namespace orvane
