#include "data/record_store.h"

#include <cstring>

#include "app/clock.h"
#include "app/recording_engine.h"
#include "app/shell.h"
#include "app/status_line.h"
#include "data/current_reading.h"
#include "data/data_texts.h"
#include "data/state_word.h"
#include "views/listing_view.h"

namespace orvane {

RecordStore gRecords;
ManualReading gManualReading;

namespace {

// The values of one record, taken together under the reading lock so that a reply
// arriving meanwhile cannot mix two moments.
void TakeValues(int source, int n) {
  std::lock_guard guard(gReadingLock);
  if (source == kAppendManual) {
    gRecords.latitude[n] = gManualReading.latitude;
    gRecords.longitude[n] = gManualReading.longitude;
    for (int c = 0; c < kChannels; ++c) gRecords.reading[c][n] = gManualReading.reading[c];
  } else if (TestState(STATE_AVERAGING)) {
    gRecords.latitude[n] = AveragePosition(1, 0);
    gRecords.longitude[n] = AveragePosition(2, 1);
    for (int c = 0; c < kChannels; ++c) gRecords.reading[c][n] = AverageReading(c, c == kChannels - 1);
  } else {
    gRecords.latitude[n] = gCurrent.latitude;
    gRecords.longitude[n] = gCurrent.longitude;
    for (int c = 0; c < kChannels; ++c) gRecords.reading[c][n] = gCurrent.reading[c];
  }

  uint8_t flags = 0;
  gRecords.inputNumber[n] = 0;
  if (gCurrent.inputNumber != 0) {
    flags |= REC_INPUT_NUMBER;
    gRecords.inputNumber[n] = gCurrent.inputNumber;
  }
  if (gCurrent.freshness > 0) flags |= REC_DATA_FRESH;
  if (gCurrent.gpsStatus & 0x30) flags |= REC_GPS_FIX;
  if (gCurrent.gpsStatus & 0x04) flags |= REC_GPS_DIFF;
  gRecords.flags[n] = flags;
}

int ReportStoreFull() {
  StatusMessage("%s", text::kDataBufferFullStatus);
  if (TestState(STATE_RECORDING)) StopRecording();
  GetShell().ShowMessage(Owner::Frame, text::kDataBufferFullBox, Icon::Exclamation, Buttons::Ok);
  return 0;
}

}  // namespace

int AppendRecord(int source) {
  if (gRecords.count >= kStoreCapacity) return ReportStoreFull();

  const bool endWasInView = ListingShowsEnd();
  const int n = gRecords.count;
  TakeValues(source, n);
  gRecords.time[n] = CurrentTime();
  ++gRecords.count;

  ListingRecordAppended(endWasInView);
  if (gRecords.count == 1) {
    GetShell().RequestRepaint(View::Plot, Area::Whole, true);
  } else {
    GetShell().RequestRepaint(View::Plot, Area::PlotMap, false);
  }
  GetShell().RequestRepaint(View::Chart, Area::Whole, false);

  SetState(STATE_CHANGED);
  if (gRecords.count < kStoreCapacity) return 1;
  return ReportStoreFull();
}

void CopyRecord(int from, int to) {
  gRecords.time[to] = gRecords.time[from];
  gRecords.latitude[to] = gRecords.latitude[from];
  gRecords.longitude[to] = gRecords.longitude[from];
  for (int c = 0; c < kChannels; ++c) gRecords.reading[c][to] = gRecords.reading[c][from];
  gRecords.flags[to] = gRecords.flags[from];
  gRecords.inputNumber[to] = gRecords.inputNumber[from];
}

void DeleteRecord(int k) {
  if (k < 0 || k >= gRecords.count) return;
  for (int i = k + 1; i < gRecords.count; ++i) CopyRecord(i, i - 1);
  --gRecords.count;
  RenumberTagsForRemovedRecord(k);
  SetState(STATE_CHANGED);
}

}  // namespace orvane
