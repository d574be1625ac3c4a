// Start-up to the frame shown: the frame at its place with its four children, its
// initialisation run (settings, calibration files, plot colours) and the first paint
// done. The sign-on picture is closed at once: its four seconds are not start-up work.
// The application object is made once per process; its cost is reported on its own.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <chrono>

#include "data/settings_file.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"

namespace {

double gApplicationSeconds = 0;

void CloseSignOn() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<orvane::ui::SignOnWindow*>(window)) window->close();
  }
}

void BM_StartUpToFrameShown(benchmark::State& state) {
  QTemporaryDir folder;
  setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
  setenv("XDG_STATE_HOME", (folder.path() + "/state").toLocal8Bit().constData(), 1);
  orvane::InitialisePaths();
  orvane::WriteSetting("Port", "PC Port", "DEMO");
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    orvane::ui::FrameWindow* frame = orvane::ui::StartUp();
    CloseSignOn();
    // Initialisation is the frame's first posted request; the first paint follows it.
    while (frame->Status()->Text(0) == "Initalising...") QCoreApplication::processEvents();
    frame->repaint();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    delete frame;
    QCoreApplication::processEvents();
  }
  state.counters["application_object_ms"] = gApplicationSeconds * 1000;
}
BENCHMARK(BM_StartUpToFrameShown)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

int main(int argc, char** argv) {
  QElapsedTimer clock;
  clock.start();
  QApplication app(argc, argv);
  gApplicationSeconds = clock.nsecsElapsed() / 1e9;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
