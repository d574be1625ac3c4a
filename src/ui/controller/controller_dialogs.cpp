/*
 * Maps the frame's controller command ids to their dialogs. Each dialog is built on the stack over
 * the frame, run modally with its result ignored, and destroyed when Run returns.
 */
#include "ui/controller/controller_dialogs.h"

#include "app/frame_menu.h"
#include "ui/controller/ar3000a_box.h"
#include "ui/controller/gps_box.h"
#include "ui/controller/gps_diff_box.h"
#include "ui/controller/ports_box.h"
#include "ui/controller/vsx_box.h"

namespace orvane::ui {
namespace {

template <typename Box>
void Run(QWidget* frame) {
  Box box(frame);
  box.exec();
}

}  // namespace

bool RunControllerDialog(QWidget* frame, int id) {
  // Any id not listed returns false without opening anything.
  switch (id) {
    case CMD_PC_PORT:
      Run<PortsBox>(frame);
      return true;
    case CMD_GPS:
      Run<GpsBox>(frame);
      return true;
    case CMD_GPS_DIFF:
      Run<GpsDiffBox>(frame);
      return true;
    case CMD_AR3000A:
      Run<Ar3000aBox>(frame);
      return true;
    case CMD_VSX3300:
      Run<VsxBox>(frame);
      return true;
    default:
      return false;
  }
}

}  // namespace orvane::ui
