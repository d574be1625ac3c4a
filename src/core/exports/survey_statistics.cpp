#include "exports/survey_statistics.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// The finite values of the channel being worked on; reordered by the selection.
float gValues[kStoreCapacity];

// Nearest-rank: the index, from 0, of the p-th percentile of n values (n >= 1).
int RankIndex(int percent, int n) { return std::max(1, (percent * n + 99) / 100) - 1; }

// The values' median and percentiles, by selections over ever narrower ranges: the
// selection of the upper middle value leaves the lower ranks before it, where the 10th
// percentile lies, and the higher ranks after it, where the 90th lies.
void SelectOrderFigures(int n, ChannelStatistics& out) {
  float* const begin = gValues;
  float* const end = gValues + n;
  const int upper = n / 2;  // the upper middle value; the only middle one when n is odd
  std::nth_element(begin, begin + upper, end);
  const float middle = begin[upper];
  out.median = middle;
  if (n % 2 == 0) {
    const float lower = *std::max_element(begin, begin + upper);
    out.median = static_cast<float>((static_cast<double>(lower) + middle) / 2.0);
  }
  const int low = RankIndex(10, n);
  if (low < upper) std::nth_element(begin, begin + low, begin + upper);
  out.percentile10 = low < upper ? begin[low] : middle;
  const int high = RankIndex(90, n);
  if (high > upper) std::nth_element(begin + upper + 1, begin + high, end);
  out.percentile90 = high > upper ? begin[high] : middle;
}

}  // namespace

ChannelStatistics ChannelStatisticsOf(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                                      int channel, const float powerBreak[3]) {
  ChannelStatistics out;
  const RecordStore& store = survey.records;
  const float* lookup = cal[channel].lookup;
  const uint8_t* reading = store.reading[channel];
  out.records = std::clamp(store.count, 0, kStoreCapacity);
  int n = 0;
  double sum = 0.0;
  for (int i = 0; i < out.records; ++i) {
    const float value = lookup[reading[i]];
    if (!std::isfinite(value)) {
      ++out.notFinite;
      continue;
    }
    out.minimum = n == 0 ? value : std::min(out.minimum, value);
    out.maximum = n == 0 ? value : std::max(out.maximum, value);
    sum += value;
    ++out.band[ColourForValue(value, powerBreak)];
    gValues[n++] = value;
  }
  if (n == 0) return out;
  out.mean = static_cast<float>(sum / n);
  SelectOrderFigures(n, out);
  return out;
}

SurveyStatistics ComputeSurveyStatistics(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                                         const float powerBreak[3]) {
  SurveyStatistics out;
  for (int c = 0; c < kChannels; ++c) out.channel[c] = ChannelStatisticsOf(survey, cal, c, powerBreak);
  return out;
}

}  // namespace orvane
