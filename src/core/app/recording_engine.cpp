/*
 * Drives recording from the frame timer's tick. While recording, a record is stored either when
 * DistanceTest finds the distance interval covered or when the seconds countdown runs out, and
 * autosave counts down alongside. Every record goes through StoreRecord, which appends it, syncs
 * the capture journal, repaints the views and reports a full store. StartRecording arms both
 * countdowns in gRecording, and StopRecording saves when autosave is on and a file is named.
 */
#include "app/recording_engine.h"

#include <cmath>
#include <cstdio>

#include "app/app_texts.h"
#include "app/frame_commands.h"
#include "app/recording_header.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "controller/command_set.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/ground_distance.h"
#include "data/record_store.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "files/file_dialog.h"
#include "views/listing_view.h"
#include "views/plot_follow.h"

namespace orvane {

namespace {

// Five seconds, 500 metres and five autosave minutes, with both countdowns at 0 until
// StartRecording arms them.
constexpr RecordingEngine kInitialRecording{{5, 500, kMeanEarthRadiusKm, 5}, {0, 0}};

}  // namespace

RecordingEngine gRecording = kInitialRecording;

void ResetRecordingEngine() { gRecording = kInitialRecording; }

namespace {

// True only in VSX mode, and only when the stepping chosen for the current seconds interval is the
// one asked about.
bool VsxStepsBy(InputStepping stepping) {
  return TestState(STATE_VSX_MODE) && VsxInputStepping(gRecording.settings.intervalSeconds) == stepping;
}

// The Listing follows the newest record when it showed the end before; the Plot redraws
// its map (all of it for the first record, which sets the scale); the Chart recounts.
void ShowAppendedRecord(bool listingShowedEnd) {
  ListingRecordAppended(listingShowedEnd);
  Shell& shell = GetShell();
  // The first record repaints the whole Plot with erasing. Later records redraw only the map area,
  // without erasing.
  if (gSurvey.records.count == 1) {
    shell.RequestRepaint(View::Plot, Area::Whole, true);
  } else {
    shell.RequestRepaint(View::Plot, Area::PlotMap, false);
  }
  shell.RequestRepaint(View::Chart, Area::Whole, false);
}

// Recording is stopped before the box appears. Stopping may autosave before the user sees the
// message.
void ReportStoreFull() {
  StatusMessage("%s", text::kDataBufferFullStatus);
  if (TestState(STATE_RECORDING)) StopRecording();
  GetShell().ShowMessage(Owner::Frame, text::kDataBufferFullBox, Icon::Exclamation, Buttons::Ok);
}

void RecordAtTimeInterval() {
  // StartRecording sets the countdown to intervalSeconds. With 5, the ticks take it to 4, 3, 2, 1,
  // 0, and the record is taken on the fifth tick.
  if (--gRecording.countdowns.record > 0) return;
  if (!StoreRecord(RecordSource::Live)) return;  // the store is full and recording has stopped
  // The countdown is re-armed only after a stored record. After a failure, recording has already
  // stopped.
  gRecording.countdowns.record = gRecording.settings.intervalSeconds;
  if (VsxStepsBy(InputStepping::PerRecord)) SendVsxNextChannel();
}

void Autosave() {
  // With no file name, the bit stays cleared and autosave is off until it is turned on again. 300
  // ticks pass between saves when autosaveMinutes is 5.
  if (--gRecording.countdowns.autosave > 0) return;
  ClearState(STATE_AUTOSAVE);
  if (!HasDataFileName()) {
    StatusMessage("%s", text::kCouldNotAutosave);
    return;
  }
  SaveCommand();
  gRecording.countdowns.autosave = gRecording.settings.autosaveMinutes * 60;
  SetState(STATE_AUTOSAVE);
}

// Autosave is on but no file is attached: ask for one now, or turn autosave off.
void ChooseAutosaveFile() {
  const Answer answer =
      GetShell().ShowMessage(Owner::Frame, text::kAutosaveNoFilename, Icon::Question, Buttons::YesNo);
  // Answering No also writes "0", so autosave is off on the next start as well. A cancelled file
  // dialog clears only the bit for this session.
  if (answer != Answer::Yes) {
    ClearState(STATE_AUTOSAVE);
    WriteSetting(keys::kGeneral, keys::kAutosaveEnable, "0");
    return;
  }
  char name[kPathSize] = "";
  if (!ShowFileDialog(Owner::Frame, name, sizeof name, FileDialogMode::SaveData)) {
    ClearState(STATE_AUTOSAVE);
    return;
  }
  SetDataFileName(name);
  ClearState(STATE_CHANGED);
  UpdateFrameTitle();
}

}  // namespace

void ShowStoreGauge() {
  if (gSurvey.records.count < 1) {
    SetStatusPart(2, text::kGaugeEmpty);
    return;
  }
  char gauge[32];
  // The fill is a percentage of kStoreCapacity. For example, if the capacity were 1000, 250
  // records would give 25.0.
  std::snprintf(gauge, sizeof gauge, text::kGaugeFill, gSurvey.records.count * 100.0 / kStoreCapacity);
  SetStatusPart(2, gauge);
}

bool StoreRecord(RecordSource source) {
  // This is read before the append, because afterwards the newest record is no longer the one the
  // Listing showed.
  const bool listingShowedEnd = ListingShowsEnd();
  const AppendResult result = AppendRecord(source);
  // AlreadyFull means nothing was appended. Any other result added a record that must be
  // journalled and shown.
  if (result != AppendResult::AlreadyFull) {
    SyncCaptureJournal();  // on the disk before anything shows it
    ShowAppendedRecord(listingShowedEnd);
  }
  if (result == AppendResult::Stored) return true;
  ReportStoreFull();
  return false;
}

bool DistanceTest() {
  // With no previous record, a record is due at once.
  if (gSurvey.records.count < 1) return true;
  const CurrentReading current = SnapshotCurrent();
  const int last = gSurvey.records.count - 1;
  const int64_t lastLatitude = gSurvey.records.latitude[last];
  // The difference is widened to 64 bits before subtracting. The latitude sum on the next lines is
  // widened too, because lastLatitude is 64-bit.
  const int64_t dLongitude = int64_t{current.longitude} - gSurvey.records.longitude[last];
  const int32_t radius = gRecording.settings.earthRadiusKm;
  const double north = NorthMetres(static_cast<double>(current.latitude - lastLatitude), radius);
  // East-west metres at the latitude halfway between the two positions.
  const double east =
      EastMetres(static_cast<double>(dLongitude), (current.latitude + lastLatitude) / 2.0, radius);
  // Flat approximation: 300 m north and 400 m east give 500 m, which is due when intervalMeters is
  // 500.
  const double distance = std::sqrt(north * north + east * east);
  return gRecording.settings.intervalMeters <= distance;
}

void FrameTimerTick() {
  // The gauge and link upkeep run on every tick, recording or not. Autosave and following run only
  // while recording.
  ShowStoreGauge();
  LinkTick();
  FollowPortInTitle();
  if (TestState(STATE_RECORDING)) {
    if (TestState(STATE_DISTANCE_INTERVAL)) {
      // In distance mode the seconds countdown is not touched.
      if (DistanceTest()) StoreRecord(RecordSource::Live);
    } else {
      RecordAtTimeInterval();
    }
    if (TestState(STATE_AUTOSAVE)) Autosave();
    PlotFollowTick();
  }
  // Tags, channel names and the header change in dialogs; records go by deletes and filters.
  SyncCaptureJournal();
}

void StartRecording() {
  // With autosaveMinutes at 0, the autosave countdown is not armed.
  if (TestState(STATE_AUTOSAVE) && gRecording.settings.autosaveMinutes > 0) {
    if (!HasDataFileName()) ChooseAutosaveFile();
    gRecording.countdowns.autosave = 1;  // the first autosave comes with the next tick
  }
  // The header is filled only for a fresh survey. Resuming keeps the header of the first start.
  if (gSurvey.records.count > 0) {
    StatusMessage("%s", text::kRecordingResumed);
  } else {
    StatusMessage("%s", text::kRecordingStarted);
    FillRecordingHeader();
  }
  if (TestState(STATE_VSX_MODE)) {
    SendVsxInitialChannel();
    SendVsxStepMode(gRecording.settings.intervalSeconds);
  }
  SetState(STATE_RECORDING);
  SetStatusPart(1, text::kRecording);
  ClearState(STATE_PLOT_SUSPENDED);
  PlotFollowStart();
  ResetHistories();
  // The first time-mode record comes intervalSeconds ticks after the start.
  gRecording.countdowns.record = gRecording.settings.intervalSeconds;
}

void StopRecording() {
  // Cleared first, so a store-full report during the save below does not call StopRecording again.
  ClearState(STATE_RECORDING);
  SetStatusPart(1, text::kIdle);
  StatusMessage("%s", text::kRecordingStopped);
  if (TestState(STATE_AUTOSAVE) && HasDataFileName()) SaveCommand();
  // Sends VsxStepping(0) only when the controller does the stepping for this interval.
  if (VsxStepsBy(InputStepping::ByController)) SendCommand(cmd::VsxStepping(0).c_str());
  // Following drew the current position, which goes with the drive.
  if (TestState(STATE_PLOT_SUSPENDED) || PlotFollowOn()) {
    ClearState(STATE_PLOT_SUSPENDED);
    GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  }
}

void TakeReading() {
  StatusMessage("%s", text::kTakeSingleReading);
  StoreRecord(RecordSource::Live);
}

}  // namespace orvane
