/*
 * Checks the record store for positions off the globe, for times that run backwards or jump more
 * than a day, and for moves faster than a vehicle could go. Only the first count records are
 * examined, with count held to 0..capacity. Each record is compared with the one just before it,
 * and distances are taken on the mean-radius sphere.
 */
#include "data/record_faults.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/ground_distance.h"
#include "data/survey.h"

namespace orvane {
namespace {

constexpr int64_t kFullCircle = 360 * int64_t{kArcPerDegree};

int32_t StoredRecords() { return std::clamp(gSurvey.records.count, 0, kStoreCapacity); }

// Metres between two possible positions on a sphere of the Earth's mean radius: the north
// and the east component, the east one at the mean latitude, the shorter way round in
// longitude.
double MetresBetween(int32_t latitude1, int32_t longitude1, int32_t latitude2, int32_t longitude2) {
  // The differences are 64-bit because two 32-bit positions can differ by more than an int32
  // holds. Across the antimeridian, 179° and -179° are 2° apart, not 358°.
  int64_t east = std::llabs(int64_t{longitude2} - longitude1);
  east = std::min(east, kFullCircle - east);
  const double meanLatitude = (static_cast<double>(latitude1) + latitude2) / 2.0;
  // The mean radius: a check holds whatever the settings say.
  return std::hypot(NorthMetres(static_cast<double>(int64_t{latitude2} - latitude1), kMeanEarthRadiusKm),
                    EastMetres(static_cast<double>(east), meanLatitude, kMeanEarthRadiusKm));
}

}  // namespace

bool ImpossiblePosition(int32_t latitude, int32_t longitude) {
  // llabs works on long long, so INT_MIN is negated without overflow; exactly ±90° and ±180° count
  // as possible.
  return std::llabs(latitude) > kMaxLatitudeMsec || std::llabs(longitude) > kMaxLongitudeMsec;
}

bool ImpossiblePosition(int32_t record) {
  return ImpossiblePosition(gSurvey.records.latitude[record], gSurvey.records.longitude[record]);
}

int32_t ImpossiblePositionCount() {
  int32_t count = 0;
  for (int32_t i = 0; i < StoredRecords(); ++i) count += ImpossiblePosition(i) ? 1 : 0;
  return count;
}

std::vector<RecordFaultAt> FindRecordFaults() {
  const RecordStore& store = gSurvey.records;
  std::vector<RecordFaultAt> faults;
  for (int32_t i = 0; i < StoredRecords(); ++i) {
    const bool impossible = ImpossiblePosition(i);
    if (impossible) faults.push_back({i, RecordFault::ImpossiblePosition});
    // A record can get both an impossible-position fault and one time fault.
    if (i == 0 || store.time[i] == 0 || store.time[i - 1] == 0) continue;
    if (store.time[i] < store.time[i - 1]) {
      faults.push_back({i, RecordFault::TimeBackwards});
      continue;
    }
    const uint32_t seconds = store.time[i] - store.time[i - 1];
    if (seconds > kMaxRecordGapSeconds) {
      faults.push_back({i, RecordFault::TimeGap});
      continue;
    }
    // Speed is judged only between two possible positions, and only after both time rules have
    // passed.
    if (impossible || ImpossiblePosition(i - 1)) continue;
    const double metres =
        MetresBetween(store.latitude[i - 1], store.longitude[i - 1], store.latitude[i], store.longitude[i]);
    // Example: 600 m in 5 s exceeds 500 m and is TooFast; two records in the same second may be at
    // most 100 m apart.
    if (metres > kMaxSpeedMetresPerSecond * std::max(seconds, 1u))
      faults.push_back({i, RecordFault::TooFast});
  }
  return faults;
}

}  // namespace orvane
