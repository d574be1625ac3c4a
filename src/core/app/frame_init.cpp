#include "app/frame_init.h"

#include "app/app_texts.h"
#include "app/frame_requests.h"
#include "app/frame_state.h"
#include "app/recording_header.h"
#include "app/shared_state.h"
#include "app/shell.h"
#include "app/startup_settings.h"
#include "app/status_line.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "files/cal_file.h"
#include "views/plot_style.h"

namespace orvane {
namespace {

constexpr int kFirstRun = 1;

void StartFrameTimer() {
  if (GetShell().StartFrameTimer()) return;
  GetShell().ShowMessage(Owner::Frame, text::kTimerFailed, Icon::Exclamation, Buttons::Ok);
  StatusMessage("%s", text::kTimerFailedStatus);
}

// The controller has just been connected: configure its accessory port, then ask it
// for its reports.
void OnPortOpened() {
  if (!ApplyVsxMode()) StatusMessage("%s", text::kVsxConfigError);
  SendCommand(cmd::kOutputOn);
}

}  // namespace

void InitialiseFrame() {
  ResetSharedState();
  SetBusy(1);
  LoadStartupSettings();
  LoadPlotColours();
  ResetChannelNames();
  LoadStartupCalibration();
  GetShell().PostFrameRequest(REQ_OPEN_PORT);
  StartFrameTimer();
  if (ReadSettingInt(keys::kSetup, keys::kStatus, 2) == kFirstRun) {
    GetShell().ApplyFirstRunLayout();
    WriteSetting(keys::kSetup, keys::kStatus, "2");
  }
  FillRecordingHeader();
  SetBusy(0);
}

bool HandleFrameRequest(int code) {
  switch (code) {
    case REQ_INITIALISE:
      InitialiseFrame();
      return true;
    case REQ_OPEN_PORT:
      OpenControllerPort();
      return true;
    case REQ_PORT_OPENED:
      OnPortOpened();
      return true;
    default:
      return false;
  }
}

}  // namespace orvane
