// Saving and opening a full store (16000 records, 1000 tags) against one plain fwrite or
// fread of the same number of bytes. Each iteration times both, side by side, so the
// "ratio" counter compares them under the same load of the machine.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "data/record_store.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "files/data_file.h"

namespace {

using Clock = std::chrono::steady_clock;

// Fills every record and tag slot, so that saving and opening handle a store at capacity; times
// rise by one per record from 1600000000.
void FillStore() {
  orvane::gSurvey.records.count = orvane::kStoreCapacity;
  for (int i = 0; i < orvane::kStoreCapacity; ++i) {
    orvane::gSurvey.records.time[i] = 1600000000u + i;
    orvane::gSurvey.records.latitude[i] = 183600000 + i;
    orvane::gSurvey.records.longitude[i] = -7200000 - i;
    for (int c = 0; c < orvane::kChannels; ++c)
      orvane::gSurvey.records.reading[c][i] = static_cast<uint8_t>(i + c);
    orvane::gSurvey.records.flags[i] = 0x14;
    orvane::gSurvey.records.inputNumber[i] = 0;
  }
  orvane::gSurvey.tags.count = orvane::kTagCapacity;
  for (int p = 0; p < orvane::kTagCapacity; ++p) {
    // Each tag points at every 16th record, so tag 999 points at record 15984, which is within the
    // 16000 records.
    orvane::gSurvey.tags.recordIndex[p] = p * 16;
    std::snprintf(orvane::gSurvey.tags.text[p], orvane::kTagTextSize, "tag number %d", p);
  }
  for (int c = 0; c < 4; ++c)
    std::snprintf(orvane::gSurvey.header.calFile[c], orvane::kPathSize, "/cal/ch%d.cal", c + 1);
  orvane::ResetChannelNames();
}

// The process id in the name keeps two runs at once from sharing files.
std::string BenchPath(const char* name) {
  return "/tmp/orvane-bench-" + std::to_string(getpid()) + "-" + name;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_SaveFullStore(benchmark::State& state) {
  FillStore();
  const std::string path = BenchPath("save.DAT");
  const std::string plain = BenchPath("plain.DAT");
  // This untimed save creates the file, so every timed save replaces an existing one.
  orvane::WriteDataFile(path.c_str());
  // The plain write always writes kDataFileMaxSize bytes, whatever the save produced.
  const std::vector<char> bytes(orvane::kDataFileMaxSize, 'x');
  double saving = 0, writing = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    if (!orvane::WriteDataFile(path.c_str())) state.SkipWithError("save failed");
    const double save = Seconds(start);
    start = Clock::now();
    FILE* out = std::fopen(plain.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    writing += Seconds(start);
    saving += save;
    // With UseManualTime, only the save's time is reported as the iteration time; the fwrite time
    // goes only into the counters.
    state.SetIterationTime(save);
  }
  state.counters["fwrite_us"] = benchmark::Counter(writing * 1e6 / state.iterations());
  // Totals over all iterations: 300 µs of saving against 100 µs of writing gives a ratio of 3.
  state.counters["ratio"] = saving / writing;
  std::remove(path.c_str());
  std::remove(plain.c_str());
}

void BM_OpenFullStore(benchmark::State& state) {
  FillStore();
  const std::string path = BenchPath("open.DAT");
  orvane::WriteDataFile(path.c_str());
  std::vector<char> bytes(orvane::kDataFileMaxSize);
  double opening = 0, reading = 0;
  for (auto _ : state) {
    auto start = Clock::now();
    // Anything other than the Read outcome counts as a failed open.
    if (orvane::ReadDataFile(path.c_str()).outcome != orvane::DataFileRead::Read)
      state.SkipWithError("open failed");
    const double open = Seconds(start);
    start = Clock::now();
    FILE* in = std::fopen(path.c_str(), "rb");
    // DoNotOptimize keeps the read's byte count alive, so the fread cannot be dropped.
    benchmark::DoNotOptimize(std::fread(bytes.data(), 1, bytes.size(), in));
    std::fclose(in);
    reading += Seconds(start);
    opening += open;
    state.SetIterationTime(open);
  }
  state.counters["fread_us"] = benchmark::Counter(reading * 1e6 / state.iterations());
  state.counters["ratio"] = opening / reading;
  std::remove(path.c_str());
}

BENCHMARK(BM_SaveFullStore)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenFullStore)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
