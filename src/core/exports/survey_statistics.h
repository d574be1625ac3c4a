#pragma once
// Figures of each channel's calibrated values over the records in the store (after a record
// filter, the records it left: the filter removes the others from the store).
//
// A value is the channel's calibration lookup of the raw reading. NaN and infinite values
// (a calibration file may hold them) are counted apart and left out of every other figure,
// the colour bands included. Percentiles are nearest-rank: the p-th percentile of n sorted
// values is the one at rank ceil(p * n / 100), counted from 1, so it is always one of the
// values. The median of an even count is the mean of the two middle values. Equal values
// need no rule of their own: each counts once for every record that holds it.

#include <cstdint>
#include <span>

#include "data/calibration.h"
#include "data/power_colour.h"
#include "data/survey.h"

namespace orvane {

struct ChannelStatistics {
  int32_t records = 0;    // records looked at
  int32_t notFinite = 0;  // NaN or infinite values among them
  // Meaningful only when some value is finite (records > notFinite).
  float minimum = 0.0f;
  float maximum = 0.0f;
  float mean = 0.0f;
  float median = 0.0f;
  float percentile10 = 0.0f;
  float percentile90 = 0.0f;
  // Finite values in each band of the Plot's power breaks, in the Plot's colour order:
  // high, mid, low, none (ColourForValue's rule: a value equal to a break takes the lower).
  int32_t band[4] = {0, 0, 0, 0};

  int32_t Finite() const { return records - notFinite; }
};

struct SurveyStatistics {
  ChannelStatistics channel[kChannels];
};

// The figures of one channel against the given breaks. One pass over the records, then a
// selection in a buffer of kStoreCapacity values kept for the program's lifetime.
ChannelStatistics ChannelStatisticsOf(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                                      int channel, const float powerBreak[3]);

// Every channel against the Plot's power breaks.
SurveyStatistics ComputeSurveyStatistics(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                                         const float powerBreak[3]);

}  // namespace orvane
