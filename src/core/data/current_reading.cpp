#include "data/current_reading.h"

#include <cstring>

#include "data/state_word.h"

namespace orvane {

CurrentReading gCurrent;
AveragingHistory gHistory;
std::mutex gReadingLock;

namespace {

// A count restarted at 0 becomes 1 with the first push, then grows up to the depth.
int GrowCount(int count) { return count < 1 ? 1 : (count < kHistoryDepth ? count + 1 : kHistoryDepth); }

template <typename T>
void PushFront(T (&entries)[kHistoryDepth], T value) {
  std::memmove(&entries[1], &entries[0], (kHistoryDepth - 1) * sizeof(T));
  entries[0] = value;
}

}  // namespace

int PushHistory(int which) {
  if (!TestState(STATE_AVERAGING) || !TestState(STATE_RECORDING)) return 0;
  if (which == kPushReadings) {
    for (int c = 0; c < 4; ++c) PushFront(gHistory.reading[c], gCurrent.reading[c]);
    gHistory.readingCount = GrowCount(gHistory.readingCount);
  } else if (which == kPushPosition) {
    PushFront(gHistory.latitude, gCurrent.latitude);
    PushFront(gHistory.longitude, gCurrent.longitude);
    gHistory.positionCount = GrowCount(gHistory.positionCount);
  }
  return 1;
}

int32_t AveragePosition(int axis, int reset) {
  if (axis != 1 && axis != 2) return 0;
  const int32_t* e = axis == 1 ? gHistory.latitude : gHistory.longitude;
  const int32_t current = axis == 1 ? gCurrent.latitude : gCurrent.longitude;
  // Sums in 64 bits: positions are not range-checked, and three of them may not fit.
  int32_t value = current;
  switch (gHistory.positionCount) {
    case 1:
      value = e[0];
      break;
    case 2:
      value = static_cast<int32_t>((int64_t{e[0]} + e[1]) / 2);
      break;
    case 3:
      value = static_cast<int32_t>((int64_t{e[0]} + e[1] + e[2]) / 3);
      break;
  }
  if (reset) gHistory.positionCount = 0;
  return value;
}

uint8_t AverageReading(int channel, int reset) {
  if (channel < 0 || channel >= 4) return 0;
  const uint8_t* e = gHistory.reading[channel];
  uint8_t value = gCurrent.reading[channel];
  switch (gHistory.readingCount) {
    case 1:
      value = e[0];
      break;
    case 2:
      value = static_cast<uint8_t>((unsigned{e[0]} + e[1]) >> 1);
      break;
    case 3:
      value = static_cast<uint8_t>((unsigned{e[0]} + e[1] + e[2]) / 3);
      break;
  }
  if (reset) gHistory.readingCount = 0;
  return value;
}

CurrentReading SnapshotCurrent() {
  std::lock_guard guard(gReadingLock);
  return gCurrent;
}

void ResetHistories() {
  std::lock_guard guard(gReadingLock);
  gHistory.positionCount = 0;
  gHistory.readingCount = 0;
}

}  // namespace orvane
