/*
 * Holds the four channels' calibration tables and turns each point list into its 256-entry lookup
 * by straight-line interpolation between neighbouring points. Start-up resets every table, then a
 * file's points or the default pair fill points and count; a channel's lookup changes only when
 * BuildCalLookup runs for it.
 */
#include "data/calibration.h"

#include <cstring>

#include "base/busy.h"

namespace orvane {

CalTable gCal[kCalChannels];

void ResetCalibration() {
  // Value-initialising zeroes count, every point and every lookup entry.
  for (CalTable& table : gCal) table = CalTable{};
}

void BuildCalLookup(int channel) {
  if (channel < 0 || channel >= kCalChannels) return;
  CalTable& table = gCal[channel];
  // With no points the lookup is the identity: reading 7 gives 7.0.
  if (table.count <= 0) {
    for (int i = 0; i < kCalLookupSize; ++i) table.lookup[i] = static_cast<float>(i);
    return;
  }
  BusyGuard busy;
  if (table.count > kCalCapacity) table.count = kCalCapacity;
  int i = 0;
  int previousIndex = 0;
  // Entries below the first point's power take its value, because the span from previousValue is
  // then zero.
  float previousValue = table.points[0].value;
  // Example with (0, 0.0) and (255, 100.0): the first point sets entry 0, then entries 1..254 rise
  // as 100 × i / 255, so entry 51 gives 20.0, and entry 255 is 100.0.
  for (int k = 0; k < table.count && i < kCalLookupSize; ++k) {
    const int power = table.points[k].power;
    const float value = table.points[k].value;
    // A single-precision fraction, then double arithmetic rounded to single: exported
    // and reported values then agree to the last bit with those of earlier versions.
    while (i < power) {
      const float t = static_cast<float>(static_cast<double>(i - previousIndex) / (power - previousIndex));
      const double span = static_cast<double>(value) - static_cast<double>(previousValue);
      table.lookup[i] =
          static_cast<float>(span * static_cast<double>(t) + static_cast<double>(previousValue));
      ++i;
    }
    table.lookup[i] = value;
    previousIndex = i;
    previousValue = value;
    ++i;
  }
  // Readings above the last point keep its value.
  for (; i < kCalLookupSize; ++i) table.lookup[i] = previousValue;
}

void InstallDefaultCalTable(int channel) {
  if (channel < 0 || channel >= kCalChannels) return;
  CalTable& table = gCal[channel];
  // Zeroing the first two points clears their padding too; the lookup is left as it was.
  std::memset(table.points, 0, 2 * sizeof(CalPoint));
  table.points[0].power = 0;
  table.points[0].value = 0.0f;
  table.points[1].power = 255;
  table.points[1].value = 100.0f;
  table.count = 2;
}

}  // namespace orvane
