// The capture journal's cost to recording: one record appended with its flush to the disk
// (each record of a survey pays it, inside a one-second tick), and the journal written
// whole for a full store (the first record after each save pays it). Times are wall-clock:
// the flush waits for the disk, not the processor.
//
// The journal goes to a temporary folder under the working folder, so run the program from
// a folder on the disk whose speed counts (the build folder usually is; /tmp may be memory).

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "base/state_word.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"

namespace {

using namespace orvane;

// A journal folder of its own for the run, removed at the end.
class JournalFolder {
 public:
  JournalFolder() {
    char pattern[] = "journal-bench-XXXXXX";
    folder_ = std::filesystem::absolute(mkdtemp(pattern)).string();
    setenv("XDG_STATE_HOME", folder_.c_str(), 1);
    InitialisePaths();
  }
  ~JournalFolder() {
    DiscardCaptureJournal();
    std::filesystem::remove_all(folder_);
  }

 private:
  std::string folder_;
};

// A store of `count` records with STATE_CHANGED set, its journal written whole.
void BeginJournal(int32_t count) {
  gSurvey.records.count = count;
  ++gSurvey.records.rewrites;
  SetState(STATE_CHANGED);
  SyncCaptureJournal();
}

void BM_AppendOneRecord(benchmark::State& state) {
  JournalFolder folder;
  BeginJournal(1);
  for (auto _ : state) {
    if (gSurvey.records.count >= kStoreCapacity) {
      state.PauseTiming();
      BeginJournal(1);
      state.ResumeTiming();
    }
    AppendRecord(RecordSource::Live);
    SyncCaptureJournal();
  }
  if (gJournal.off) state.SkipWithError("the journal could not be written");
}
BENCHMARK(BM_AppendOneRecord)->UseRealTime()->Unit(benchmark::kMillisecond);

void BM_WriteWholeFullStore(benchmark::State& state) {
  JournalFolder folder;
  for (auto _ : state) BeginJournal(kStoreCapacity);
  if (gJournal.off) state.SkipWithError("the journal could not be written");
}
BENCHMARK(BM_WriteWholeFullStore)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
