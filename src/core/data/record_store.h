#pragma once
// The record store: up to 16000 survey records in fixed parallel arrays, one per field.
// Only the user-interface thread touches it.

#include <cstdint>

#include "app/text_tags.h"

namespace orvane {

constexpr int kStoreCapacity = 16000;
constexpr int kChannels = 4;

// Record flags. Bits 0x01, 0x02, 0x40 and 0x80 are never set by recording.
constexpr uint8_t REC_GPS_FIX = 0x04;
constexpr uint8_t REC_INPUT_NUMBER = 0x08;
constexpr uint8_t REC_DATA_FRESH = 0x10;
constexpr uint8_t REC_GPS_DIFF = 0x20;

struct RecordStore {
  uint32_t time[kStoreCapacity];               // seconds since 1970
  int32_t latitude[kStoreCapacity];            // milliseconds of arc, north positive
  int32_t longitude[kStoreCapacity];           // milliseconds of arc, east positive
  uint8_t reading[kChannels][kStoreCapacity];  // raw readings 0..255 of channels 1..4
  uint8_t flags[kStoreCapacity];
  uint8_t inputNumber[kStoreCapacity];  // meaningful only with REC_INPUT_NUMBER
  int32_t count;
};

extern RecordStore gRecords;

// The reading typed into the manual reading dialog.
struct ManualReading {
  int32_t latitude;
  int32_t longitude;
  uint8_t reading[kChannels];
};
extern ManualReading gManualReading;

constexpr int kAppendManual = 2;  // AppendRecord source: the manual reading; anything else: live

// Stores one record. Returns 1 when it was stored and at least one more fits, 0 when the
// store was already full (nothing stored) or has just become full.
int AppendRecord(int source);

// Removes record k, moving every later record down one place with all its fields, and
// renumbers the text tags.
void DeleteRecord(int k);

// Keeps the records for which keep(i) is true, in order, packed to the front, and
// renumbers the text tags for each removed one. Returns the number kept.
template <typename Keep>
int CompactRecords(Keep keep);

// Copies every field of record `from` to place `to`.
void CopyRecord(int from, int to);

}  // namespace orvane

namespace orvane {

template <typename Keep>
int CompactRecords(Keep keep) {
  const int total = gRecords.count;
  int kept = 0;
  for (int i = 0; i < total; ++i) {
    if (keep(i)) {
      CopyRecord(i, kept++);
    } else {
      RenumberTagsForRemovedRecord(kept);
    }
  }
  gRecords.count = kept;
  return kept;
}

}  // namespace orvane
