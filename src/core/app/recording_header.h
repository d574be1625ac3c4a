#pragma once
// The recording header: how the survey in the store was recorded. Saved with the data.

#include <cstdint>

#include "data/settings_file.h"

namespace orvane {

struct RecordingHeader {
  uint32_t startTime;  // seconds since 1970; 0 when none
  int32_t intervalSeconds;
  int32_t intervalMeters;
  uint8_t distanceMode;        // 1 recording by distance, 0 by time
  int16_t inputChannel;        // VSX3300 connection channel, 0-based
  char calFile[4][kPathSize];  // calibration file of each channel; may be empty
};

extern RecordingHeader gHeader;

// Snapshot at the end of initialisation and when recording starts on an empty store.
void FillRecordingHeader();

}  // namespace orvane
