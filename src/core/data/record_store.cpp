/*
 * Appends records to the survey store from the manual dialog, the averaging histories or the
 * latest controller values, and deletes records by shifting the later ones down. A record's values
 * and flags are taken together under gReading.lock, and its time is stamped afterwards. Every
 * change sets STATE_CHANGED.
 */
#include "data/record_store.h"

#include "base/clock.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/gps_status.h"

namespace orvane {
namespace {

// The values of one record, taken together under the reading lock so that a reply
// arriving meanwhile cannot mix two moments.
void TakeValues(RecordSource source, int n) {
  RecordStore& store = gSurvey.records;
  std::lock_guard guard(gReading.lock);
  const CurrentReading& current = gReading.current;
  if (source == RecordSource::Manual) {
    const ManualReading& manual = gReading.manual;
    store.latitude[n] = manual.latitude;
    store.longitude[n] = manual.longitude;
    for (int c = 0; c < kChannels; ++c) store.reading[c][n] = manual.reading[c];
  } else if (TestState(STATE_AVERAGING)) {
    // Latitude keeps the history so that longitude still averages the same entries; only the
    // second read empties it, since an emptied history would give the live value instead.
    store.latitude[n] = AveragePosition(Axis::Latitude, HistoryReset::Keep);
    store.longitude[n] = AveragePosition(Axis::Longitude, HistoryReset::Empty);
    for (int c = 0; c < kChannels; ++c) {
      // Likewise, only the last channel restarts the reading history.
      store.reading[c][n] = AverageReading(c, c == kChannels - 1 ? HistoryReset::Empty : HistoryReset::Keep);
    }
  } else {
    store.latitude[n] = current.latitude;
    store.longitude[n] = current.longitude;
    for (int c = 0; c < kChannels; ++c) store.reading[c][n] = current.reading[c];
  }

  // The flags and the input number come from the controller's current state, even for a manual
  // record.
  uint8_t flags = 0;
  store.inputNumber[n] = 0;
  if (current.inputNumber != 0) {
    flags |= REC_INPUT_NUMBER;
    store.inputNumber[n] = current.inputNumber;
  }
  if (current.freshness > 0) flags |= REC_DATA_FRESH;
  // Either fix bit sets REC_GPS_FIX.
  if (current.gpsStatus & GPS_FIXES) flags |= REC_GPS_FIX;
  if (current.gpsStatus & GPS_DIFFERENTIAL) flags |= REC_GPS_DIFF;
  store.flags[n] = flags;
}

}  // namespace

AppendResult AppendRecord(RecordSource source) {
  RecordStore& store = gSurvey.records;
  // A full store takes nothing and stays unchanged.
  if (store.count >= kStoreCapacity) return AppendResult::AlreadyFull;
  const int n = store.count;
  TakeValues(source, n);
  store.time[n] = CurrentTime();
  ++store.count;
  SetState(STATE_CHANGED);
  // Filled tells the caller that this record took the last slot: with capacity - 1 records stored,
  // the append stores one more and returns Filled.
  return store.count < kStoreCapacity ? AppendResult::Stored : AppendResult::Filled;
}

// Both indices must lie within the store; every field of the record is copied.
void CopyRecord(int from, int to) {
  RecordStore& store = gSurvey.records;
  store.time[to] = store.time[from];
  store.latitude[to] = store.latitude[from];
  store.longitude[to] = store.longitude[from];
  for (int c = 0; c < kChannels; ++c) store.reading[c][to] = store.reading[c][from];
  store.flags[to] = store.flags[from];
  store.inputNumber[to] = store.inputNumber[from];
}

void DeleteRecord(int k) {
  RecordStore& store = gSurvey.records;
  // An index outside 0..count-1 is ignored.
  if (k < 0 || k >= store.count) return;
  // Each later record moves down one place, keeping their order; the last slot keeps a stale copy
  // that count no longer covers.
  for (int i = k + 1; i < store.count; ++i) CopyRecord(i, i - 1);
  --store.count;
  ++store.rewrites;
  // Tags are renumbered for the removed index after the shift.
  RenumberTagsForRemovedRecord(k);
  SetState(STATE_CHANGED);
}

}  // namespace orvane
