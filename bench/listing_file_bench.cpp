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
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/listing_file.h"
#include "sample_survey.h"

namespace {

using Clock = std::chrono::steady_clock;

std::string BenchPath(const char* name) {
  return "/tmp/orvane-bench-" + std::to_string(getpid()) + "-" + name;
}

double Seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

// Degrees, minutes and seconds, signs, three decimals and commas: the longest lines.
void BM_ExportFullStore(benchmark::State& state) {
  orvane::NullShell shell;
  orvane::InstallShell(&shell);
  orvane::test::FillFullStore();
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
  const std::string bytes =
      orvane::ListingFileText(orvane::gSurvey, orvane::gCal, orvane::ReadListingFileFormat(), 1700000000u);
  double exporting = 0, writing = 0;
  for (auto _ : state) {
    std::remove(path.c_str());  // no question about replacing it
    auto start = Clock::now();
    if (!orvane::WriteListingFile(orvane::gSurvey, orvane::gCal, orvane::Owner::None, path))
      state.SkipWithError("export failed");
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
  orvane::test::FillFullStore();
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        orvane::ListingFileText(orvane::gSurvey, orvane::gCal, {3, 2, 3, 3}, 1700000000u));
  }
}

BENCHMARK(BM_ExportFullStore)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ListingTextFullStore)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
