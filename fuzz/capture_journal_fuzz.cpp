// The capture journal reader on any bytes, as a start-up finds them. The scan and the load
// agree on the records; what is loaded stays within the store's bounds with every tag naming
// a record; the journal written again from what was loaded loads as the same survey.

#include <cstddef>
#include <cstdint>

#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Scratch();
  ResetCaptureJournal();
  StartEmptySurvey();
  WriteFile(gPaths.journalFile, data, size);
  const JournalScan scan = ScanCaptureJournal();
  Check(scan.records >= 0 && scan.records <= kStoreCapacity, "scanned record count out of bounds");
  Check((scan.found == JournalFound::Records) == (scan.records > 0), "records found but none counted");
  Check(gSurvey.records.count == 0, "the scan changed the store");
  if (scan.found != JournalFound::Records) return 0;

  Check(LoadCaptureJournal() == scan.records, "the load and the scan disagree");
  Check(gSurvey.records.count == scan.records, "the load returned another count than it stored");
  Check(gSurvey.records.time[scan.records - 1] == scan.lastTime,
        "the scan's last time is not the last record's");
  CheckSurveyBounds();

  // Written again, as after a recovery, and read once more.
  SetState(STATE_CHANGED);
  SyncCaptureJournal();
  Check(!gJournal.off, "the journal could not be written again");
  SaveSurvey();
  StartEmptySurvey();
  Check(LoadCaptureJournal() == gSurvey.records.count && SameSurveyAsSaved(),
        "the journal written again loads differently");
  DiscardCaptureJournal();
  return 0;
}
