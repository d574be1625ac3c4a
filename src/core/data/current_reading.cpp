/*
 * Keeps gReading, the averaging histories behind it, and the snapshot and resets the threads use.
 * The reader pushes readings or positions under gReading.lock, and record taking reads the
 * averages under the same lock. The histories only grow while both the averaging and the recording
 * state bits are set. Each history holds up to three entries, newest first, with a count telling
 * how many of them are real.
 */
#include "data/current_reading.h"

#include <cstring>

#include "base/state_word.h"

namespace orvane {

ReadingState gReading;

namespace {

// A count restarted at 0 becomes 1 with the first push, then grows up to the depth.
int GrowCount(int count) { return count < 1 ? 1 : (count < kHistoryDepth ? count + 1 : kHistoryDepth); }

// Shifts the entries one place toward the end with memmove, dropping the oldest, then puts the new
// value first.
template <typename T>
void PushFront(T (&entries)[kHistoryDepth], T value) {
  std::memmove(&entries[1], &entries[0], (kHistoryDepth - 1) * sizeof(T));
  entries[0] = value;
}

}  // namespace

bool PushHistory(HistoryPush which) {
  // Outside averaging-while-recording nothing is stored and the counts stay as they were.
  if (!TestState(STATE_AVERAGING) || !TestState(STATE_RECORDING)) return false;
  const CurrentReading& current = gReading.current;
  AveragingHistory& history = gReading.history;
  if (which == HistoryPush::Readings) {
    for (int c = 0; c < 4; ++c) PushFront(history.reading[c], current.reading[c]);
    history.readingCount = GrowCount(history.readingCount);
  } else {
    PushFront(history.latitude, current.latitude);
    PushFront(history.longitude, current.longitude);
    history.positionCount = GrowCount(history.positionCount);
  }
  return true;
}

int32_t AveragePosition(Axis axis, HistoryReset reset) {
  AveragingHistory& history = gReading.history;
  const bool latitude = axis == Axis::Latitude;
  const int32_t* e = latitude ? history.latitude : history.longitude;
  // Sums in 64 bits: positions are not range-checked, and three of them may not fit.
  int32_t value = latitude ? gReading.current.latitude : gReading.current.longitude;
  // Only the first count entries are averaged; a count of 0 leaves the current position, so an
  // emptied history reads live values. Division truncates toward zero: -3 and -4 give -3.
  switch (history.positionCount) {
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
  if (reset == HistoryReset::Empty) history.positionCount = 0;
  return value;
}

uint8_t AverageReading(int channel, HistoryReset reset) {
  if (channel < 0 || channel >= 4) return 0;
  AveragingHistory& history = gReading.history;
  const uint8_t* e = history.reading[channel];
  uint8_t value = gReading.current.reading[channel];
  // Integer averages truncate: 200 and 255 give 227, and 10, 11, 11 give 10.
  switch (history.readingCount) {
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
  if (reset == HistoryReset::Empty) history.readingCount = 0;
  return value;
}

CurrentReading SnapshotCurrent() {
  std::lock_guard guard(gReading.lock);
  return gReading.current;
}

void ResetHistories() {
  std::lock_guard guard(gReading.lock);
  // Only the counts are cleared; older entries stay but are never read, since the averages use
  // only count entries.
  gReading.history.positionCount = 0;
  gReading.history.readingCount = 0;
}

void ResetReadingState() {
  std::lock_guard guard(gReading.lock);
  // The manual reading is left untouched.
  std::memset(&gReading.current, 0, sizeof gReading.current);
  std::memset(&gReading.history, 0, sizeof gReading.history);
}

}  // namespace orvane
