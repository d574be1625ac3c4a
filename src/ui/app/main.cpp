// ORVANE: one copy per user, the frame and its children, the message loop.

#include <clocale>

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <cstdlib>

#include "base/debug_log.h"
#include "controller/serial_device.h"
#include "sim/sim_pty.h"
#include "ui/app/frame_window.h"
#include "ui/app/single_instance.h"
#include "ui/app/startup.h"
#include "ui/app/termination_signals.h"
#include "ui/app/window_classes.h"

namespace {

QPointer<orvane::ui::FrameWindow> gRunningFrame;

// The window system's library ends the program with exit() when the display connection
// breaks. The frame is still there then, so its exit steps run from here.
void EndIfStillRunning() {
  if (gRunningFrame) gRunningFrame->EndWithoutDisplay();
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ui;
  orvane::InitialiseDebugLog();
  QApplication app(argc, argv);
  // Qt takes the desktop's locale for the C library too; the program's texts and files
  // write numbers with a decimal point whatever the language ("12.50 %", "%.3f").
  std::setlocale(LC_NUMERIC, "C");
  SingleInstance instance(SingleInstanceName());
  if (!instance.Claim()) return 0;  // the running copy raises its frame
  // Caught from here on; a signal during start-up is acted on once the message loop runs.
  TerminationSignals terminations;

  // The program ends when the frame is destroyed, after its children wrote their places.
  app.setQuitOnLastWindowClosed(false);
  app.setWindowIcon(QIcon(QString::fromUtf8(kFrameIcon)));

  orvane::SetDemoDeviceHook(orvane::sim::DemoControllerDevice);
  QPointer<FrameWindow> frame = StartUp();
  if (!frame) return 0;
  gRunningFrame = frame;
  std::atexit(EndIfStillRunning);
  QObject::connect(frame, &QObject::destroyed, &app, [] { QCoreApplication::exit(0); });
  QObject::connect(&terminations, &TerminationSignals::EndRequested, frame, &FrameWindow::EndBySystem);
  QObject::connect(&instance, &SingleInstance::RaiseRequested, &app, [frame] {
    if (!frame) return;
    frame->showNormal();
    frame->raise();
    frame->activateWindow();
  });
  return app.exec();
}
