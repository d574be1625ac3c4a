#pragma once
// Records that cannot be right. The position rule is the one every export applies when it
// leaves records out; orvane-dat check --strict applies all of them.

#include <cstdint>
#include <vector>

namespace orvane {

constexpr int32_t kArcPerDegree = 3600000;  // positions are milliseconds of arc
constexpr int32_t kMaxLatitudeMsec = 90 * kArcPerDegree;
constexpr int32_t kMaxLongitudeMsec = 180 * kArcPerDegree;

// The fastest a survey vehicle moves between two records, and the longest pause.
constexpr double kMaxSpeedMetresPerSecond = 100.0;
constexpr uint32_t kMaxRecordGapSeconds = 24 * 60 * 60;

// Outside ±90° latitude or ±180° longitude: no place on the Earth.
bool ImpossiblePosition(int32_t latitude, int32_t longitude);
bool ImpossiblePosition(int32_t record);  // of the record store
int32_t ImpossiblePositionCount();        // in the record store

enum class RecordFault {
  TimeBackwards,       // earlier than the previous record's time
  TimeGap,             // more than a day after the previous record's time
  ImpossiblePosition,  // as ImpossiblePosition above
  TooFast,             // faster than kMaxSpeedMetresPerSecond from the previous record
};

struct RecordFaultAt {
  int32_t record;  // index in the store
  RecordFault fault;
};

// Every fault of the store's records, in record order. The time rules need both times
// (time 0 is a record without one, as files before version 1.3 hold); the speed rule also
// needs both positions possible, and takes records within one second as one second apart
// (times are whole seconds).
std::vector<RecordFaultAt> FindRecordFaults();

}  // namespace orvane
