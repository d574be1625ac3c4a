#pragma once
// A survey as a drive past a transmitter leaves it, for tests, pictures and benchmarks:
// a record a second with position fixes, a stretch with differential corrections, a few
// records without a fix or without fresh data, VSX3300 inputs 1 to 4, and some text tags.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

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
