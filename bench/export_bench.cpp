// Each export of a full store (16000 records, 1000 tags, channel names in every record):
// building the text alone, the whole export with its file written and replaced (the
// GeoPackage too, whose time should stay within twice GeoJSON's), and, for the ratio, the
// same bytes written to a new file and flushed with nothing else.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "data/survey.h"
#include "exports/archive_style.h"
#include "exports/export_file.h"
#include "exports/export_format.h"
#include "sample_survey.h"
#include "views/view_state.h"

namespace {

using orvane::ExportFormat;

void BM_BuildExport(benchmark::State& state) {
  orvane::test::FillFullStore();
  const orvane::ExportOptions options{static_cast<ExportFormat>(state.range(0)), 0};
  std::string out;
  for (auto _ : state) {
    orvane::BuildExport(orvane::gSurvey, orvane::gCal, orvane::gViews.plotStyle, options, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.SetLabel(orvane::FormatInfo(options.format).name);
  state.counters["MB"] = static_cast<double>(out.size()) / 1e6;
}
BENCHMARK(BM_BuildExport)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

void BM_WriteExportFile(benchmark::State& state) {
  orvane::test::FillFullStore();
  const orvane::ExportOptions options{static_cast<ExportFormat>(state.range(0)), 0};
  const std::string path =
      "/tmp/orvane-bench-" + std::to_string(getpid()) + orvane::FormatInfo(options.format).extension;
  for (auto _ : state) {
    if (!orvane::WriteExportFile(orvane::gSurvey, orvane::gCal, orvane::gViews.plotStyle, path.c_str(),
                                 options, orvane::Owner::Frame))
      state.SkipWithError("export failed");
  }
  std::remove(path.c_str());
  std::remove(orvane::ArchiveStylePath(path).c_str());  // the GeoPackage's style
  state.SetLabel(orvane::FormatInfo(options.format).name);
}
BENCHMARK(BM_WriteExportFile)->DenseRange(0, orvane::kExportFormats - 1)->Unit(benchmark::kMillisecond);

// The floor under BM_WriteExportFile: the disk's own time for that many bytes.
void BM_PlainWriteOfTheSameBytes(benchmark::State& state) {
  orvane::test::FillFullStore();
  const orvane::ExportOptions options{static_cast<ExportFormat>(state.range(0)), 0};
  std::string bytes;
  orvane::BuildExport(orvane::gSurvey, orvane::gCal, orvane::gViews.plotStyle, options, bytes);
  const std::string path = "/tmp/orvane-bench-plain-" + std::to_string(getpid());
  for (auto _ : state) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size()) ||
        fsync(fd) != 0)
      state.SkipWithError("write failed");
    if (fd >= 0) close(fd);
  }
  std::remove(path.c_str());
  state.SetLabel(orvane::FormatInfo(options.format).name);
}
BENCHMARK(BM_PlainWriteOfTheSameBytes)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
