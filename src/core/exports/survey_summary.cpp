/*
 * Summarises the stored records: their clamped count, the bounding box of their positions
 * (optionally skipping those ImpossiblePosition rejects), and the earliest and latest non-zero
 * times. The box and the time span are each seeded from the first qualifying record. When no
 * record qualifies, hasBox or hasTimes stays false and its fields stay 0.
 */
#include "exports/survey_summary.h"

#include <algorithm>

#include "data/record_faults.h"
#include "data/survey.h"

namespace orvane {

namespace {

// The box around the records' positions, or around the possible ones; false when there is none.
bool Box(const RecordStore& store, int32_t records, BoxOf box, SurveySummary& summary) {
  bool any = false;
  for (int32_t i = 0; i < records; ++i) {
    // Positions are tested only in PossiblePositions mode; a skipped record leaves the box as it
    // was.
    if (box == BoxOf::PossiblePositions && ImpossiblePosition(i)) continue;
    const int32_t latitude = store.latitude[i];
    const int32_t longitude = store.longitude[i];
    // The first qualifying record sets all four edges, and later ones can only widen them:
    // latitudes 500 then 300 give south 300 and north 500.
    summary.south = any ? std::min(summary.south, latitude) : latitude;
    summary.north = any ? std::max(summary.north, latitude) : latitude;
    summary.west = any ? std::min(summary.west, longitude) : longitude;
    summary.east = any ? std::max(summary.east, longitude) : longitude;
    any = true;
  }
  return any;
}

}  // namespace

SurveySummary SummariseSurvey(const Survey& survey, BoxOf box) {
  SurveySummary summary;
  const RecordStore& store = survey.records;
  summary.records = std::clamp(store.count, 0, kStoreCapacity);
  // An empty store returns at once, with no box and no times.
  if (summary.records == 0) return summary;
  summary.hasBox = Box(store, summary.records, box, summary);
  for (int i = 0; i < summary.records; ++i) {
    const uint32_t time = store.time[i];
    // A time of 0 counts as no time, so it neither starts nor stretches the span.
    if (time == 0) continue;
    summary.firstTime = summary.hasTimes ? std::min(summary.firstTime, time) : time;
    summary.lastTime = summary.hasTimes ? std::max(summary.lastTime, time) : time;
    summary.hasTimes = true;
  }
  return summary;
}

}  // namespace orvane
