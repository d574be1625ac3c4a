#include "exports/survey_summary.h"

#include <algorithm>

#include "data/survey.h"

namespace orvane {

SurveySummary SummariseSurvey() {
  SurveySummary summary;
  const RecordStore& store = gSurvey.records;
  summary.records = std::clamp(store.count, 0, kStoreCapacity);
  if (summary.records == 0) return summary;
  const auto [south, north] = std::minmax_element(store.latitude, store.latitude + summary.records);
  const auto [west, east] = std::minmax_element(store.longitude, store.longitude + summary.records);
  summary.south = *south;
  summary.north = *north;
  summary.west = *west;
  summary.east = *east;
  for (int i = 0; i < summary.records; ++i) {
    const uint32_t time = store.time[i];
    if (time == 0) continue;
    summary.firstTime = summary.hasTimes ? std::min(summary.firstTime, time) : time;
    summary.lastTime = summary.hasTimes ? std::max(summary.lastTime, time) : time;
    summary.hasTimes = true;
  }
  return summary;
}

}  // namespace orvane
