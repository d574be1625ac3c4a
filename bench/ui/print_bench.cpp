// Printing a full store of 16000 records to a PDF file, offscreen, through the same printer
// target as the menu commands: the printed listing (about 214 pages) and the printed plot
// of every record. Each figure covers the whole job, from the document's start to the
// finished file.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "base/shell.h"
#include "data/calibration.h"
#include "data/power_colour.h"
#include "data/settings_file.h"
#include "print/print_listing.h"
#include "print/print_plot.h"
#include "sample_survey.h"
#include "ui/print/print_destination.h"
#include "ui/print/print_plot_box.h"
#include "ui/print/qt_print_target.h"

namespace {

struct Bench {
  QTemporaryDir folder;
  orvane::NullShell shell;

  Bench() {
    setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
    setenv("XDG_STATE_HOME", (folder.path() + "/state").toLocal8Bit().constData(), 1);
    setenv("HOME", folder.path().toLocal8Bit().constData(), 1);
    orvane::InitialisePaths();
    orvane::InstallShell(&shell);
    orvane::test::FillSurvey(orvane::kStoreCapacity);
    for (int c = 0; c < orvane::kCalChannels; ++c) {
      orvane::InstallDefaultCalTable(c);
      orvane::BuildCalLookup(c);
    }
  }
};

void PrintListingToPdf(benchmark::State& state) {
  Bench bench;
  const orvane::PrintListingOptions options{2, 1, 1, true, true, true};
  qint64 bytes = 0;
  for (auto _ : state) {
    orvane::ui::PrintDestination destination(QStringLiteral("Listing"));
    orvane::ui::QtPrintTarget target(nullptr, destination);
    if (!orvane::PrintListing(orvane::gSurvey, orvane::gCal, target, target.ListingMetrics(), options))
      state.SkipWithError("not printed");
    bytes = QFile(destination.PdfPath()).size();
    if (const char* keep = getenv("ORVANE_BENCH_KEEP")) {
      QFile::remove(QString::fromLocal8Bit(keep) + "/listing.pdf");
      QFile::copy(destination.PdfPath(), QString::fromLocal8Bit(keep) + "/listing.pdf");
    }
    QFile::remove(destination.PdfPath());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PrintListingToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// Every record on the page, all four channels: 64000 squares.
void PrintPlotToPdf(benchmark::State& state) {
  Bench bench;
  qint64 bytes = 0;
  for (auto _ : state) {
    orvane::ui::PrintDestination destination(QStringLiteral("Plot"));
    const orvane::PrintablePage page = destination.Printable();
    const orvane::PrintPlotPlan plan{{-121'000'000, 545'000'000, -122'000'000, 546'500'000},
                                     {0, 0, int64_t{page.widthMm} * 10, int64_t{page.heightMm} * 10},
                                     true,
                                     true,
                                     10};
    orvane::ui::QtPrintTarget target(nullptr, destination);
    if (!orvane::PrintPlot(orvane::gSurvey, orvane::gCal, target, plan, page,
                           {orvane::kPlotChannelAll, {80, 60, 40}})) {
      state.SkipWithError("not printed");
    }
    bytes = QFile(destination.PdfPath()).size();
    if (const char* keep = getenv("ORVANE_BENCH_KEEP")) {
      QFile::remove(QString::fromLocal8Bit(keep) + "/plot.pdf");
      QFile::copy(destination.PdfPath(), QString::fromLocal8Bit(keep) + "/plot.pdf");
    }
    QFile::remove(destination.PdfPath());
  }
  state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(PrintPlotToPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
  // No printer: the jobs go to a PDF file, as on a machine without one.
  setenv("CUPS_SERVER", "/nonexistent/orvane-no-print-spooler", 1);
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
