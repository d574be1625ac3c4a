// The Plot and the Chart repainting a full store of 16000 records of a drive survey,
// offscreen: the Plot's whole map in each channel choice with a plot area of 1280 x 800, the
// Chart whole, the Plot after one record is appended to a nearly full store (what a
// recording tick costs it), and the Plot scrolled by its bar and by Follow. Each iteration is
// one paint, run synchronously.
// Run: QT_QPA_PLATFORM=offscreen build/bin/views_bench

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>

#include "base/state_word.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "drive_survey.h"
#include "ui/views/chart_window.h"
#include "ui/views/plot_window.h"
#include "views/plot_follow.h"
#include "views/view_state.h"

namespace {

using namespace orvane;

// Plot area 1280 x 800: the drawing area less the strip and the one-pixel margins.
constexpr QSize kPlotDrawingArea{1282, 835};
constexpr QSize kChartDrawingArea{1000, 600};

void PrepareSurvey(int count) {
  ResetViewState();
  for (int c = 0; c < kChannels; ++c) InstallDefaultCalTable(c);
  test::FillDriveSurvey(kStoreCapacity);
  gSurvey.records.count = count;
}

void ShowSized(ui::ViewWindow& window, QSize drawingArea) {
  window.resize(drawingArea + (window.size() - window.viewport()->size()));
  window.show();
  QCoreApplication::processEvents();
  window.resize(drawingArea + (window.size() - window.viewport()->size()));
  QCoreApplication::processEvents();
}

void BM_PlotFullRepaint(benchmark::State& state) {
  PrepareSurvey(kStoreCapacity);
  ui::PlotWindow plot;
  ShowSized(plot, kPlotDrawingArea);
  plot.ViewCommand(kPlotZoomAutoCommand);
  gViews.plot.channel = static_cast<int32_t>(state.range(0));
  for (auto _ : state) {
    plot.Repaint(Area::Whole, true);
    plot.viewport()->repaint();
  }
  state.counters["plot_area_w"] = gViews.plot.layout.area.Width();
  state.counters["plot_area_h"] = gViews.plot.layout.area.Height();
  state.counters["dots"] = plot.Map().DrawnRecords();
}
BENCHMARK(BM_PlotFullRepaint)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);

void BM_PlotRepaintAfterOneAppend(benchmark::State& state) {
  PrepareSurvey(kStoreCapacity - 1000);
  ui::PlotWindow plot;
  ShowSized(plot, kPlotDrawingArea);
  plot.ViewCommand(kPlotZoomAutoCommand);
  plot.viewport()->repaint();
  for (auto _ : state) {
    ++gSurvey.records.count;  // the record AppendRecord stores, already in place
    plot.Repaint(Area::PlotMap, false);
    QCoreApplication::processEvents();
  }
  state.counters["dots"] = plot.Map().DrawnRecords();
}
BENCHMARK(BM_PlotRepaintAfterOneAppend)->Iterations(999)->Unit(benchmark::kMicrosecond);

// A page east and back by the scroll bar, and the same half-width step that Follow takes when
// the current position leaves the middle of the map: each repaints the map once, whole.
void BM_PlotScroll(benchmark::State& state) {
  PrepareSurvey(kStoreCapacity);
  ui::PlotWindow plot;
  ShowSized(plot, kPlotDrawingArea);
  plot.ViewCommand(kPlotZoomAutoCommand);
  bool east = true;
  for (auto _ : state) {
    PlotScroll(PlotAxis::Longitude, east ? ScrollAction::PageForward : ScrollAction::PageBack, 0);
    east = !east;
    plot.Repaint(Area::PlotMap, true);
    plot.viewport()->repaint();
  }
}
BENCHMARK(BM_PlotScroll)->Unit(benchmark::kMillisecond);

void BM_PlotFollowScroll(benchmark::State& state) {
  PrepareSurvey(kStoreCapacity);
  ui::PlotWindow plot;
  ShowSized(plot, kPlotDrawingArea);
  plot.ViewCommand(kPlotZoomAutoCommand);
  gViews.plot.follow = true;
  SetState(STATE_RECORDING);
  const int32_t step = gViews.plot.layout.area.Width() / 2 * gViews.plot.scale;
  gReading.current.freshness = 10;
  gReading.current.latitude = gViews.plot.centreLatitude;
  bool east = true;
  for (auto _ : state) {
    gReading.current.longitude = gViews.plot.centreLongitude + (east ? step : -step);
    east = !east;
    PlotFollowTick();
    plot.Repaint(Area::PlotMap, true);
    plot.viewport()->repaint();
  }
  ClearState(STATE_RECORDING);
  gViews.plot.follow = false;
}
BENCHMARK(BM_PlotFollowScroll)->Unit(benchmark::kMillisecond);

void BM_ChartFullRepaint(benchmark::State& state) {
  PrepareSurvey(kStoreCapacity);
  ui::ChartWindow chart;
  ShowSized(chart, kChartDrawingArea);
  for (auto _ : state) {
    chart.Repaint(Area::Whole, true);
    chart.viewport()->repaint();
  }
}
BENCHMARK(BM_ChartFullRepaint)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir folder;
  setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
  setenv("XDG_STATE_HOME", (folder.path() + "/state").toLocal8Bit().constData(), 1);
  orvane::InitialisePaths();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
