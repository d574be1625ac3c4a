#pragma once
// The latest values the controller reported, the averaging histories and the reading typed
// into the manual reading dialog: one instance, gReading. The reader thread writes the
// current values and the histories; the user-interface thread reads them. Its lock guards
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
  uint8_t gpsStatus;    // GPS_* bits
  int32_t freshness;    // seconds left; 0 = no fresh data
};

struct AveragingHistory {
  int32_t latitude[kHistoryDepth];  // newest first
  int32_t longitude[kHistoryDepth];
  int positionCount;
  uint8_t reading[4][kHistoryDepth];  // per channel, newest first
  int readingCount;
};

struct ManualReading {
  int32_t latitude;
  int32_t longitude;
  uint8_t reading[4];
};

struct ReadingState {
  CurrentReading current;
  AveragingHistory history;
  ManualReading manual;  // user-interface thread only
  std::mutex lock;       // guards current and history
};

extern ReadingState gReading;

enum class HistoryPush { Readings, Position };
enum class Axis { Latitude, Longitude };
enum class HistoryReset { Keep, Empty };

// Pushes the current readings or position into their history. True when the histories are
// in use (averaging while recording). The caller holds gReading.lock.
bool PushHistory(HistoryPush which);

// Averages of the history; Empty restarts the history after the value is taken. The
// caller holds gReading.lock.
int32_t AveragePosition(Axis axis, HistoryReset reset);
uint8_t AverageReading(int channel, HistoryReset reset);

// A consistent copy of the current-reading state.
CurrentReading SnapshotCurrent();

// Empties both histories (start of recording).
void ResetHistories();

// Current values and histories zeroed (initialisation).
void ResetReadingState();

}  // namespace orvane
