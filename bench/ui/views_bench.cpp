// The Plot and the Chart repainting a full store of 16000 records of a drive survey,
// offscreen: the Plot's whole map in each channel choice with a plot area of 1280 x 800, the
// Chart whole, and the Plot after one record is appended to a nearly full store (what a
// recording tick costs it). Each iteration is one paint, run synchronously.
// Run: QT_QPA_PLATFORM=offscreen build/bin/views_bench

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QTemporaryDir>

#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "drive_survey.h"
#include "ui/views/chart_window.h"
#include "ui/views/plot_window.h"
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
