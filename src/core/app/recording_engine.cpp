#include "app/recording_engine.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/app_texts.h"
#include "app/frame_commands.h"
#include "app/frame_state.h"
#include "app/recording_header.h"
#include "app/shell.h"
#include "app/status_line.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_keys.h"
#include "data/state_word.h"
#include "files/file_dialog.h"

namespace orvane {

RecordingSettings gRecordingSettings{5, 500, 6371, 5};
RecordingCountdowns gRecordingCountdowns{0, 0};

namespace {

constexpr double kMsecPerDegree = 3600000.0;
constexpr double kRadiansPerDegree = 0.017453292519943334;

// Metres along one axis for a difference in milliseconds of arc. East is not scaled by
// the cosine of the latitude: intervals have always been measured this way.
double ArcToMetres(int64_t arc) {
  return static_cast<double>(arc) / kMsecPerDegree * kRadiansPerDegree * gRecordingSettings.earthRadiusKm *
         1000;
}

bool SteppingPerRecord() {
  return TestState(STATE_VSX_MODE) && TestState(STATE_VSX_INCREMENT) &&
         gRecordingSettings.intervalSeconds > 1;
}

void RecordAtTimeInterval() {
  if (--gRecordingCountdowns.record > 0) return;
  if (AppendRecord(1) != 1) return;  // the store is full and recording has stopped
  gRecordingCountdowns.record = gRecordingSettings.intervalSeconds;
  if (SteppingPerRecord()) SendVsxNextChannel();
}

void Autosave() {
  if (--gRecordingCountdowns.autosave > 0) return;
  ClearState(STATE_AUTOSAVE);
  if (!HasDataFileName()) {
    StatusMessage("%s", text::kCouldNotAutosave);
    return;
  }
  SaveCommand();
  gRecordingCountdowns.autosave = gRecordingSettings.autosaveMinutes * 60;
  SetState(STATE_AUTOSAVE);
}

// Autosave is on but no file is attached: ask for one now, or turn autosave off.
void ChooseAutosaveFile() {
  const Answer answer =
      GetShell().ShowMessage(Owner::Frame, text::kAutosaveNoFilename, Icon::Question, Buttons::YesNo);
  if (answer != Answer::Yes) {
    ClearState(STATE_AUTOSAVE);
    WriteSetting(keys::kGeneral, keys::kAutosaveEnable, "0");
    return;
  }
  char name[kPathSize] = "";
  if (!ShowFileDialog(Owner::Frame, name, sizeof name, kFileDialogSaveData)) {
    ClearState(STATE_AUTOSAVE);
    return;
  }
  SetDataFileName(name);
  ClearState(STATE_CHANGED);
  UpdateFrameTitle();
}

}  // namespace

void ShowStoreGauge() {
  if (gRecords.count < 1) {
    SetStatusPart(2, text::kGaugeEmpty);
    return;
  }
  char gauge[32];
  std::snprintf(gauge, sizeof gauge, text::kGaugeFill, gRecords.count * 100.0 / kStoreCapacity);
  SetStatusPart(2, gauge);
}

int DistanceTest() {
  if (gRecords.count < 1) return 1;
  const CurrentReading current = SnapshotCurrent();
  const int last = gRecords.count - 1;
  const double north = ArcToMetres(std::llabs(int64_t{current.latitude} - gRecords.latitude[last]));
  const double east = ArcToMetres(std::llabs(int64_t{current.longitude} - gRecords.longitude[last]));
  const double distance = std::sqrt(north * north + east * east);
  return gRecordingSettings.intervalMeters <= distance ? 1 : 0;
}

void FrameTimerTick() {
  ShowStoreGauge();
  LinkTick();
  if (!TestState(STATE_RECORDING)) return;
  if (TestState(STATE_DISTANCE_INTERVAL)) {
    if (DistanceTest()) AppendRecord(1);
  } else {
    RecordAtTimeInterval();
  }
  if (TestState(STATE_AUTOSAVE)) Autosave();
}

void StartRecording() {
  if (TestState(STATE_AUTOSAVE) && gRecordingSettings.autosaveMinutes > 0) {
    if (!HasDataFileName()) ChooseAutosaveFile();
    gRecordingCountdowns.autosave = 1;  // the first autosave comes with the next tick
  }
  if (gRecords.count > 0) {
    StatusMessage("%s", text::kRecordingResumed);
  } else {
    StatusMessage("%s", text::kRecordingStarted);
    FillRecordingHeader();
  }
  if (TestState(STATE_VSX_MODE)) {
    SendVsxInitialChannel();
    SendVsxStepMode();
  }
  SetState(STATE_RECORDING);
  SetStatusPart(1, text::kRecording);
  ClearState(STATE_PLOT_SUSPENDED);
  ResetHistories();
  gRecordingCountdowns.record = gRecordingSettings.intervalSeconds;
}

void StopRecording() {
  ClearState(STATE_RECORDING);
  SetStatusPart(1, text::kIdle);
  StatusMessage("%s", text::kRecordingStopped);
  if (TestState(STATE_AUTOSAVE) && HasDataFileName()) SaveCommand();
  if (TestState(STATE_VSX_MODE) && TestState(STATE_VSX_INCREMENT) && gRecordingSettings.intervalSeconds < 2) {
    SendCommand(cmd::VsxStepping(0).c_str());
  }
  if (TestState(STATE_PLOT_SUSPENDED)) {
    ClearState(STATE_PLOT_SUSPENDED);
    GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  }
}

void TakeReading() {
  StatusMessage("%s", text::kTakeSingleReading);
  AppendRecord(1);
}

}  // namespace orvane
