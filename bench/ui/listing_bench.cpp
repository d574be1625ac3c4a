// The Listing window with a full store of 16000 records, offscreen, about 1280 by 800
// pixels: a whole repaint, a one-line scroll, and the repaint after one record appended
// while the list shows its end. Each figure is the time from the request to the pixels
// drawn (the window's pending paint run at once), measured by hand around that work.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QTemporaryDir>
#include <chrono>

#include "app/recording_engine.h"
#include "base/shell.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "sample_survey.h"
#include "ui/views/listing_window.h"
#include "views/view_state.h"

namespace {

using Clock = std::chrono::steady_clock;

// Repaint requests go straight to the one window, as the frame's shell sends them.
class BenchShell final : public orvane::NullShell {
 public:
  orvane::ui::ListingWindow* listing = nullptr;
  void RequestRepaint(orvane::View view, orvane::Area area, bool erase) override {
    if (view == orvane::View::Listing && listing) listing->Repaint(area, erase);
  }
};

// Counts the paints the window's drawing area receives.
class PaintCounter final : public QObject {
 public:
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

struct Bench {
  QTemporaryDir folder;
  BenchShell shell;
  orvane::ui::ListingWindow* listing = nullptr;
  PaintCounter counter;

  Bench() {
    setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
    setenv("XDG_STATE_HOME", (folder.path() + "/state").toLocal8Bit().constData(), 1);
    orvane::InitialisePaths();
    orvane::WriteSetting("Listing", "FontName", "DejaVu Sans");
    orvane::WriteSetting("Listing", "FontSize", "10");
    orvane::InstallShell(&shell);
    orvane::test::FillSurvey(orvane::kStoreCapacity);
    listing = new orvane::ui::ListingWindow;
    shell.listing = listing;
    listing->resize(1280, 800);
    listing->show();
    listing->viewport()->installEventFilter(&counter);
    QApplication::processEvents();
  }
  ~Bench() {
    delete listing;
    orvane::InstallShell(nullptr);
  }

  // Runs the window's pending paint now; false when there was none.
  bool PaintPending() {
    const int before = counter.paints;
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    return counter.paints > before;
  }
};

Bench* gBench = nullptr;

double Seconds(Clock::time_point since) {
  return std::chrono::duration<double>(Clock::now() - since).count();
}

// Each repaint shows another page, so no text is drawn twice in a row.
void BM_ListingWholeRepaint(benchmark::State& state) {
  orvane::ui::ListingWindow* listing = gBench->listing;
  int top = 0;
  for (auto _ : state) {
    top = (top + 97) % (orvane::kStoreCapacity - 100);
    orvane::gViews.listing.topIndex = top;
    const auto start = Clock::now();
    listing->Repaint(orvane::Area::Whole, true);
    gBench->PaintPending();
    state.SetIterationTime(Seconds(start));
  }
  state.counters["rows"] = listing->Layout().pageLines + 1;
}
BENCHMARK(BM_ListingWholeRepaint)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ListingOneLineScroll(benchmark::State& state) {
  orvane::ui::ListingWindow* listing = gBench->listing;
  orvane::gViews.listing.topIndex = 8000;
  listing->Repaint(orvane::Area::Whole, true);
  gBench->PaintPending();
  QScrollBar* bar = listing->verticalScrollBar();
  bool down = true;
  int unpainted = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    bar->triggerAction(down ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
    if (!gBench->PaintPending()) ++unpainted;
    state.SetIterationTime(Seconds(start));
    down = !down;
  }
  state.counters["unpainted"] = unpainted;
}
BENCHMARK(BM_ListingOneLineScroll)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ListingAppendAtTheEndOfANearlyFullStore(benchmark::State& state) {
  orvane::ui::ListingWindow* listing = gBench->listing;
  {
    std::lock_guard guard(orvane::gReading.lock);
    orvane::gReading.current = {-121'900'000, 545'600'000, {130, 90, 40, 200}, 2, 0x10, 10};
  }
  int unpainted = 0;
  for (auto _ : state) {
    state.PauseTiming();
    orvane::gSurvey.records.count = orvane::kStoreCapacity - 2;
    orvane::gViews.listing.topIndex = orvane::kStoreCapacity;  // the last page
    listing->Repaint(orvane::Area::Whole, true);
    gBench->PaintPending();
    state.ResumeTiming();

    const auto start = Clock::now();
    orvane::StoreRecord(orvane::RecordSource::Live);
    if (!gBench->PaintPending()) ++unpainted;
    state.SetIterationTime(Seconds(start));
  }
  state.counters["unpainted"] = unpainted;
}
BENCHMARK(BM_ListingAppendAtTheEndOfANearlyFullStore)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Bench bench;
  gBench = &bench;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  gBench = nullptr;
  return 0;
}
