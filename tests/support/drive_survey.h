#pragma once
// A survey as a vehicle records it, for the views' tests, screenshots and benchmarks: the
// streets of a town 6 by 8 km driven row by row around a transmitter, the readings falling
// with the distance from it and with the lie of the land. The same count gives the same
// records every time.

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "data/survey.h"

namespace orvane::test {
namespace drive_detail {

constexpr int kDriveRows = 40;
constexpr double kOriginLatitude = -121680000;  // 33.8 degrees south
constexpr double kOriginLongitude = 543960000;  // 151.1 degrees east
constexpr double kLatitudePerMetre = 32.375;    // milliseconds of arc
constexpr double kLongitudePerMetre = 38.96;    // at 33.8 degrees
constexpr double kRowLength = 8000;             // metres
constexpr double kRowSpacing = 150;             // metres
constexpr double kTransmitterX = 4800, kTransmitterY = 3700;
constexpr int kChannelOffset[kChannels] = {0, -18, -36, 12};

inline uint8_t Reading(double metresAway, double x, double y, int channel, uint32_t& noise) {
  noise = noise * 1664525u + 1013904223u;
  const double jitter = static_cast<double>(noise >> 24) / 255.0 * 16.0 - 8.0;
  const double land = 40.0 * (1.0 + std::sin(x / 700.0) * std::cos(y / 900.0)) / 2.0;
  const double raw = 260.0 - 0.035 * metresAway - land + kChannelOffset[channel] + jitter;
  return static_cast<uint8_t>(std::clamp(raw, 0.0, 255.0));
}

}  // namespace drive_detail

// Replaces the store's records with count records (at most the store's capacity).
inline void FillDriveSurvey(int count) {
  using namespace drive_detail;
  RecordStore& records = gSurvey.records;
  count = std::clamp(count, 0, kStoreCapacity);
  const int perRow = std::max(1, (count + kDriveRows - 1) / kDriveRows);
  uint32_t noise = 12345;
  for (int i = 0; i < count; ++i) {
    const int row = i / perRow;
    const double along = kRowLength * (i % perRow) / perRow;
    const double x = row % 2 == 0 ? along : kRowLength - along;  // back and forth
    const double y = row * kRowSpacing;
    records.latitude[i] = static_cast<int32_t>(kOriginLatitude + y * kLatitudePerMetre);
    records.longitude[i] = static_cast<int32_t>(kOriginLongitude + x * kLongitudePerMetre);
    const double away = std::hypot(x - kTransmitterX, y - kTransmitterY);
    for (int c = 0; c < kChannels; ++c) records.reading[c][i] = Reading(away, x, y, c, noise);
    records.time[i] = 1700000000u + 2u * static_cast<uint32_t>(i);
    records.flags[i] = i % 50 == 49 ? REC_DATA_FRESH : REC_GPS_FIX | REC_DATA_FRESH;
    records.inputNumber[i] = 0;
  }
  records.count = count;
}

}  // namespace orvane::test
