// ORVANE as its main() starts it, on the port its settings name, recording from the moment
// it is initialised and printing each record on standard output as the views get it, until
// it is killed. The crash-recovery test kills it and starts ORVANE again.

#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "app/frame_menu.h"
#include "controller/link.h"
#include "controller/serial_device.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"

int main(int argc, char** argv) {
  using namespace orvane;
  QApplication app(argc, argv);
  SetDemoDeviceHook(sim::DemoControllerDevice);
  ui::FrameWindow* frame = ui::StartUp();
  if (!frame) return 1;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }

  int printed = 0;
  bool started = false;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!started && PortIsOpen()) {
      frame->CarryOutCommand(CMD_START);
      started = true;
    }
    // Shown only once it has been stored, and so written to the journal.
    for (; printed < gSurvey.records.count; ++printed) {
      const RecordStore& r = gSurvey.records;
      const int i = printed;
      std::printf("%d %u %d %d %u %u %u %u %u %u\n", i, r.time[i], r.latitude[i], r.longitude[i],
                  r.reading[0][i], r.reading[1][i], r.reading[2][i], r.reading[3][i], r.flags[i],
                  r.inputNumber[i]);
    }
    std::fflush(stdout);
  });
  watch.start(20);
  return app.exec();
}
