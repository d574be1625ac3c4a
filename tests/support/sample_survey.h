#pragma once
// A survey as a drive past a transmitter leaves it, for tests, pictures and benchmarks:
// a record a second with position fixes, a stretch with differential corrections, a few
// records without a fix or without fresh data, VSX3300 inputs 1 to 4, and some text tags.
// SurveyBuilder and the tag helpers set a few records and tags just so, for the cases that
// look at them one by one.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "data/calibration.h"
#include "data/survey.h"

namespace orvane::test {

inline void FillSurvey(int count, uint32_t start = 1'700'000'000u) {
  RecordStore& store = gSurvey.records;
  for (int i = 0; i < count; ++i) {
    store.time[i] = start + static_cast<uint32_t>(i);
    store.latitude[i] = -121'927'680 + 37 * i;
    store.longitude[i] = 545'570'000 + 52 * i + static_cast<int32_t>(400 * std::sin(i / 30.0));
    for (int c = 0; c < kChannels; ++c) {
      const double level = 120 + 80 * std::sin(i / 45.0 + c) + 10 * std::sin(i * 1.3 + c);
      store.reading[c][i] = static_cast<uint8_t>(std::clamp(level, 0.0, 255.0));
    }
    uint8_t flags = REC_GPS_FIX | REC_DATA_FRESH | REC_INPUT_NUMBER;
    if (i % 50 >= 10 && i % 50 < 13) flags &= ~REC_GPS_FIX;
    if (i % 97 >= 30 && i % 97 < 40) flags |= REC_GPS_DIFF;
    if (i % 120 >= 60 && i % 120 < 64) flags &= ~REC_DATA_FRESH;
    store.flags[i] = flags;
    store.inputNumber[i] = static_cast<uint8_t>(i % 4 + 1);
  }
  store.count = count;

  TextTags& tags = gSurvey.tags;
  tags.count = 0;
  const char* notes[] = {"Bridge", "North mast", "Gate 4", "Church"};
  for (int t = 0; t < 4 && 7 + 23 * t < count; ++t) {
    tags.recordIndex[tags.count] = 7 + 23 * t;
    std::strcpy(tags.text[tags.count], notes[t]);
    ++tags.count;
  }
}

// Appends a text tag on the record.
inline void AddTag(int record, const std::string& text) {
  TextTags& tags = gSurvey.tags;
  tags.recordIndex[tags.count] = record;
  std::snprintf(tags.text[tags.count], kTagTextSize, "%s", text.c_str());
  ++tags.count;
}

// Replaces the tag table with these tags, in this order.
inline void SetTags(const std::vector<std::pair<int, std::string>>& tags) {
  gSurvey.tags.count = 0;
  for (const auto& [record, text] : tags) AddTag(record, text);
}

// An empty survey filled step by step:
//   SurveyBuilder().Records(10).Tag(3, "mast").Tag(8, "gate");
// Records follow each other a second apart from `start`, 100 ms of arc apart northwards
// from latitude 0, with a position fix and fresh data.
class SurveyBuilder {
 public:
  SurveyBuilder() {
    gSurvey.records.count = 0;
    gSurvey.tags.count = 0;
  }
  SurveyBuilder& Records(int count, uint32_t start = 1000) {
    RecordStore& store = gSurvey.records;
    for (int n = 0; n < count; ++n) {
      const int i = store.count++;
      store.time[i] = start + static_cast<uint32_t>(i);
      store.latitude[i] = 100 * i;
      store.longitude[i] = 0;
      for (int c = 0; c < kChannels; ++c) store.reading[c][i] = 0;
      store.flags[i] = REC_GPS_FIX | REC_DATA_FRESH;
      store.inputNumber[i] = 0;
    }
    return *this;
  }
  SurveyBuilder& Tag(int record, const std::string& text) {
    AddTag(record, text);
    return *this;
  }
};

// A full store for benchmarks: the drive in all 16000 records, every text tag in use, the
// default channel names and calibration tables.
inline void FillFullStore() {
  FillSurvey(kStoreCapacity);
  gSurvey.tags.count = kTagCapacity;
  for (int p = 0; p < kTagCapacity; ++p) {
    gSurvey.tags.recordIndex[p] = p * 16;
    std::snprintf(gSurvey.tags.text[p], kTagTextSize, "tag \"number\" %d, <near> the mast", p);
  }
  ResetChannelNames();
  for (int c = 0; c < kCalChannels; ++c) {
    InstallDefaultCalTable(c);
    BuildCalLookup(c);
  }
}

}  // namespace orvane::test
