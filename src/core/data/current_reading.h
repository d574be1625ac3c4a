#pragma once
// The latest values the controller reported, and the averaging histories.
// The reader thread writes them; the user-interface thread reads them. One lock guards
// both, held for a whole history push and for the whole value-taking of one record.

#include <cstdint>
#include <mutex>

namespace orvane {

constexpr int kFreshSeconds = 10;  // a position or reading reply keeps the data fresh this long
constexpr int kHistoryDepth = 3;

struct CurrentReading {
  int32_t latitude;     // milliseconds of arc
  int32_t longitude;    // milliseconds of arc
  uint8_t reading[4];   // raw readings of channels 1..4
  uint8_t inputNumber;  // VSX3300 input the readings came from; 0 = none
  uint8_t gpsStatus;    // 0x01 too few satellites, 0x08 acquiring, 0x10/0x20 fixes, 0x04 differential
  int32_t freshness;    // seconds left; 0 = no fresh data
};

struct AveragingHistory {
  int32_t latitude[kHistoryDepth];  // newest first
  int32_t longitude[kHistoryDepth];
  int positionCount;
  uint8_t reading[4][kHistoryDepth];  // per channel, newest first
  int readingCount;
};

extern CurrentReading gCurrent;
extern AveragingHistory gHistory;
extern std::mutex gReadingLock;  // guards gCurrent and gHistory

constexpr int kPushReadings = 1;
constexpr int kPushPosition = 2;

// Pushes the current readings (1) or position (2) into their history. Returns 1 when the
// histories are in use (averaging while recording), else 0. The caller holds gReadingLock.
int PushHistory(int which);

// Averages of the history; axis 1 latitude, 2 longitude. reset != 0 empties the history
// after the value is taken. The caller holds gReadingLock.
int32_t AveragePosition(int axis, int reset);
uint8_t AverageReading(int channel, int reset);

// A consistent copy of the current-reading state.
CurrentReading SnapshotCurrent();

// Empties both histories (start of recording).
void ResetHistories();

}  // namespace orvane
