/*
 * Carries out the frame's first requests. Initialisation loads the settings, the calibration and
 * the map and starts the timer inside one busy block, then prepares capture recovery. Opening the
 * port is one request and the port-opened follow-up is another. HandleFrameRequest sends each code
 * to its step.
 */
#include "app/frame_init.h"

#include "app/app_texts.h"
#include "app/capture_recovery.h"
#include "app/recording_header.h"
#include "app/shared_state.h"
#include "app/startup_settings.h"
#include "base/busy.h"
#include "base/frame_requests.h"
#include "base/shell.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/cal_file.h"
#include "map/background_map.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The Setup status value that marks a first run. The read falls back to 2, so a missing key does
// not count as a first run, and writing "2" makes the first-run layout happen once.
constexpr int kFirstRun = 1;

// The controller has just been connected: configure its accessory port, then ask it
// for its reports.
void OnPortOpened() {
  // A failed VSX configuration is only reported; the output is still switched on.
  if (!ApplyVsxMode()) StatusMessage("%s", text::kVsxConfigError);
  SendCommand(cmd::kOutputOn);
}

}  // namespace

void StartFrameTimer() {
  // On failure the timer is only reported, and initialisation goes on without it.
  if (GetShell().StartFrameTimer()) return;
  GetShell().ShowMessage(Owner::Frame, text::kTimerFailed, Icon::Exclamation, Buttons::Ok);
  StatusMessage("%s", text::kTimerFailedStatus);
}

void InitialiseFrame() {
  ResetSharedState();
  {
    // The busy state ends when this block closes, before PrepareRecovery runs.
    BusyGuard busy;
    LoadStartupSettings();
    LoadPlotColours();
    ResetChannelNames();
    LoadStartupCalibration();
    LoadBackgroundMap();
    StartFrameTimer();
    if (ReadSettingInt(keys::kSetup, keys::kStatus, 2) == kFirstRun) {
      GetShell().ApplyFirstRunLayout();
      WriteSetting(keys::kSetup, keys::kStatus, "2");
    }
    FillRecordingHeader();
  }
  // Last, so that records brought back are not overwritten by the steps above.
  PrepareRecovery();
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
