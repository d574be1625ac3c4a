#pragma once
// Calibration point lists and the 256-entry lookups that turn raw readings into values.
// One table per channel, indexed 0..3, alive from start-up to exit.

#include <cstdint>

namespace orvane {

constexpr int kCalChannels = 4;
constexpr int kCalCapacity = 256;    // points a table holds
constexpr int kCalLookupSize = 256;  // one value per raw reading 0..255

// One calibration point, 8 bytes in memory and in the file. The padding is never
// interpreted: a point read from a file carries it unchanged and writes it back as read.
struct CalPoint {
  uint8_t power;  // raw reading 0..255
  uint8_t padding[3];
  float value;  // stored little-endian in the file
};
static_assert(sizeof(CalPoint) == 8, "a calibration point is 8 bytes, as in the file");

struct CalTable {
  int32_t count;  // points in use, 0..256
  CalPoint points[kCalCapacity];
  float lookup[kCalLookupSize];
};

extern CalTable gCal[kCalChannels];

// No points and no lookup on any channel, as the program starts: start-up loads the files.
void ResetCalibration();

// Rebuilds the channel's lookup from its point list. Powers are expected to
// rise; a list whose powers do not still fills the lookup in order and never past 255.
void BuildCalLookup(int channel);

// The table used when no calibration file can be read: (0, 0.0) and (255, 100.0).
void InstallDefaultCalTable(int channel);

}  // namespace orvane
