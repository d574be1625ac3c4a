// The listing text file of a full store (16000 records, 1000 tags, every record dated and
// with an input number) against one plain fwrite of the same bytes. Each iteration times
// both, side by side, so the "ratio" counter compares them under the same load of the
// machine. The export puts the file on the disk (flushed, then renamed over the name), the
// plain write does not flush: the ratio includes that flush.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "base/shell.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/listing_file.h"

namespace {

using Clock = std::chrono::steady_clock;

void FillStore() {
  orvane::gSurvey.records.count = orvane::kStoreCapacity;
  for (int i = 0; i < orvane::kStoreCapacity; ++i) {
    orvane::gSurvey.records.time[i] = 1600000000u + i;
    orvane::gSurvey.records.latitude[i] = -121927680 + 37 * i;
    orvane::gSurvey.records.longitude[i] = 545570000 + 52 * i;
    for (int c = 0; c < orvane::kChannels; ++c)
      orvane::gSurvey.records.reading[c][i] = static_cast<uint8_t>(i * 7 + c);
    orvane::gSurvey.records.flags[i] = 0x1c;
    orvane::gSurvey.records.inputNumber[i] = static_cast<uint8_t>(i % 10 + 1);
  }
  orvane::gSurvey.tags.count = orvane::kTagCapacity;
  for (int p = 0; p < orvane::kTagCapacity; ++p) {
    orvane::gSurvey.tags.recordIndex[p] = p * 16;
    std::snprintf(orvane::gSurvey.tags.text[p], orvane::kTagTextSize, "tag number %d", p);
  }
  for (int c = 0; c < orvane::kCalChannels; ++c) {
    orvane::InstallDefaultCalTable(c);
    orvane::BuildCalLookup(c);
  }
}

std::string BenchPath(const char* name) {
  return "/tmp/orvane-bench-" + std::to_string(getpid()) + "-" + name;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Degrees, minutes and seconds, signs, three decimals and commas: the longest lines.
void BM_ExportFullStore(benchmark::State& state) {
  orvane::NullShell shell;
  orvane::InstallShell(&shell);
  FillStore();
  const std::string settings = BenchPath("settings");
  setenv("XDG_CONFIG_HOME", settings.c_str(), 1);
  setenv("XDG_STATE_HOME", (settings + "/state").c_str(), 1);
  orvane::InitialisePaths();
  orvane::WriteSetting("Listing File", "Lat/Long", "3");
  orvane::WriteSetting("Listing File", "Sign", "2");
  orvane::WriteSetting("Listing File", "Decimal places", "3");
  orvane::WriteSetting("Listing File", "Separator", "3");
  const std::string path = BenchPath("Listing.txt");
  const std::string plain = BenchPath("plain.txt");
  const std::string bytes = orvane::ListingFileText(orvane::ReadListingFileFormat(), 1700000000u);
  double exporting = 0, writing = 0;
  for (auto _ : state) {
    std::remove(path.c_str());  // no question about replacing it
    auto start = Clock::now();
    if (!orvane::WriteListingFile(orvane::Owner::None, path)) state.SkipWithError("export failed");
    const double exported = Seconds(start);
    start = Clock::now();
    FILE* out = std::fopen(plain.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
    writing += Seconds(start);
    exporting += exported;
    state.SetIterationTime(exported);
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
  state.counters["fwrite_us"] = benchmark::Counter(writing * 1e6 / state.iterations());
  state.counters["ratio"] = exporting / writing;
  std::remove(path.c_str());
  std::remove(plain.c_str());
  orvane::InstallShell(nullptr);
}

// The text alone, built in memory.
void BM_ListingTextFullStore(benchmark::State& state) {
  FillStore();
  for (auto _ : state) {
    benchmark::DoNotOptimize(orvane::ListingFileText({3, 2, 3, 3}, 1700000000u));
  }
}

BENCHMARK(BM_ExportFullStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingTextFullStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
