// ORVANE: one copy per user, the frame and its children, the message loop.

#include <limits.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/app_texts.h"
#include "app/command_line.h"
#include "app/requested_file.h"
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

std::string CurrentFolder() {
  char folder[PATH_MAX];
  return getcwd(folder, sizeof folder) ? folder : "";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ui;
  orvane::InitialiseDebugLog();
  const orvane::CommandLine line = orvane::ReadCommandLine(argc, argv, CurrentFolder());
  switch (line.action) {
    case orvane::CommandLineAction::Help:
      std::fputs(orvane::text::kHelp, stdout);
      return 0;
    case orvane::CommandLineAction::Refuse:
      std::fprintf(stderr, "orvane: %s\n%s", line.fault.c_str(), orvane::text::kUsage);
      return orvane::kExitCommandLine;
    case orvane::CommandLineAction::Run:
      break;
  }
  // The command line is the program's own: the window system reads none of it.
  int windowSystemArgc = 1;
  QApplication app(windowSystemArgc, argv);
  // Qt takes the desktop's locale for the C library too; the program's texts and files
  // write numbers with a decimal point whatever the language ("12.50 %", "%.3f").
  std::setlocale(LC_NUMERIC, "C");
  SingleInstance instance(SingleInstanceName());
  switch (instance.Claim(QByteArray::fromStdString(line.file))) {
    case ClaimResult::Handed:
      return 0;  // the running copy raises its frame and opens the file
    case ClaimResult::NotTaken:
      std::fprintf(stderr, "orvane: the running ORVANE did not take '%s'; open it there with File > Open\n",
                   line.file.c_str());
      return 1;
    case ClaimResult::Claimed:
      break;
  }
  // Opens once start-up is over.
  if (!line.file.empty()) orvane::RequestDataFile(line.file.c_str());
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
  QObject::connect(&instance, &SingleInstance::RaiseRequested, frame, &FrameWindow::BringToFront);
  // From the event loop, after the later start has its answer and the socket is done with.
  QObject::connect(&instance, &SingleInstance::OpenRequested, frame, &FrameWindow::OpenHandedFile,
                   Qt::QueuedConnection);
  return app.exec();
}
