#pragma once
// The survey: the record store, its text tags, how it was recorded, the channel names and
// the data file it belongs to. One instance, gSurvey, lives from start-up to exit and is
// never reallocated; only the user-interface thread touches it. Saved and loaded whole by
// the data file; shown by every view.

#include <cstdint>

#include "data/settings_file.h"

namespace orvane {

constexpr int kStoreCapacity = 16000;
constexpr int kChannels = 4;
constexpr int kTagCapacity = 1000;
constexpr int kTagTextSize = 51;      // at most 50 characters and a terminating zero
constexpr int kChannelNameSize = 32;  // at most 31 characters

// Record flags. Bits 0x01, 0x02, 0x40 and 0x80 are never set by recording.
constexpr uint8_t REC_GPS_FIX = 0x04;
constexpr uint8_t REC_INPUT_NUMBER = 0x08;
constexpr uint8_t REC_DATA_FRESH = 0x10;
constexpr uint8_t REC_GPS_DIFF = 0x20;

// Survey records in fixed parallel arrays, one per field.
struct RecordStore {
  uint32_t time[kStoreCapacity];               // seconds since 1970
  int32_t latitude[kStoreCapacity];            // milliseconds of arc, north positive
  int32_t longitude[kStoreCapacity];           // milliseconds of arc, east positive
  uint8_t reading[kChannels][kStoreCapacity];  // raw readings 0..255 of channels 1..4
  uint8_t flags[kStoreCapacity];
  uint8_t inputNumber[kStoreCapacity];  // meaningful only with REC_INPUT_NUMBER
  int32_t count;
  // Counts the changes other than appends (a record deleted, records filtered out), so
  // that a copy of the store kept elsewhere knows to start again.
  uint32_t rewrites;
};

// Short notes attached to records.
struct TextTags {
  int32_t recordIndex[kTagCapacity];  // 0-based index of the tagged record
  char text[kTagCapacity][kTagTextSize];
  int16_t count;
};

// How the survey in the store was recorded.
struct RecordingHeader {
  uint32_t startTime;  // seconds since 1970; 0 when none
  int32_t intervalSeconds;
  int32_t intervalMeters;
  uint8_t distanceMode;                // 1 recording by distance, 0 by time
  int16_t inputChannel;                // VSX3300 connection channel, 0-based
  char calFile[kChannels][kPathSize];  // calibration file of each channel; may be empty
};

struct Survey {
  RecordStore records;
  TextTags tags;
  RecordingHeader header;
  char channelName[kChannels][kChannelNameSize];
  char dataFileName[kPathSize];  // empty when no data file is attached
};

extern Survey gSurvey;

void SetDataFileName(const char* path);  // cut to 259 characters
bool HasDataFileName();
// No records, no tags and no recording start time, as Clear leaves the survey. The data
// file name, the rest of the recording header and the channel names stay.
void EmptySurvey();
void ResetChannelNames();  // "Ch 1" .. "Ch 4"
// The survey as the program starts: empty, no data file, no recording header, no channel
// names (start-up names them).
void ResetSurvey();

}  // namespace orvane
