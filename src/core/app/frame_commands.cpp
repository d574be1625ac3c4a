#include "app/frame_commands.h"

#include <cstdio>
#include <cstring>

#include "app/app_texts.h"
#include "app/frame_init.h"
#include "app/frame_menu.h"
#include "app/menu_state.h"
#include "app/recording_engine.h"
#include "app/recording_header.h"
#include "base/debug_log.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/command_set.h"
#include "controller/controller_texts.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "exports/exports_texts.h"
#include "files/calibration_report.h"
#include "files/capture_journal.h"
#include "files/data_file.h"
#include "files/file_dialog.h"
#include "files/file_messages.h"
#include "files/files_texts.h"
#include "files/stored_calibration.h"
#include "views/listing_view.h"
#include "views/plot_view.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr int kTitleSize = 261;

bool gTitleShowsPortLost = false;

void Status(const char* text) { StatusMessage("%s", text); }

Answer Ask(const char* question) {
  return GetShell().ShowMessage(Owner::Frame, question, Icon::Question, Buttons::YesNo);
}

// Clear and Close: the survey emptied, nothing to save; every view shows the empty store.
void EmptyStore() {
  EmptySurvey();
  ClearState(STATE_CHANGED);
  PlotResetView();
  for (View view : {View::Listing, View::Plot, View::Chart})
    GetShell().RequestRepaint(view, Area::Whole, true);
  GetShell().PostTagsRebuild();
  SyncCaptureJournal();
}

void OpenDocumentOrComplain(const std::string& document, const std::string& complaint) {
  if (GetShell().OpenDocument(document)) return;
  GetShell().ShowMessage(Owner::Frame, complaint, Icon::Stop, Buttons::Ok);
}

// Writes the store to the attached data file; STATE_CHANGED is cleared on success, and
// the capture journal, whose records the file now holds, goes.
bool SaveToDataFile() {
  CheckStoredCalibration();
  if (!WriteDataFile(gSurvey.dataFileName)) return false;
  ClearState(STATE_CHANGED);
  SyncCaptureJournal();
  return true;
}

// The user wanted the data saved on the way out and it was not: the program goes on as it
// was before the exit began, the port open again if it was and a recording going on.
void ResumeAfterStoppedExit(bool recording, bool portOpen) {
  if (portOpen) OpenControllerPort();
  if (recording) SetState(STATE_RECORDING);
  StartFrameTimer();
}

}  // namespace

void ShowLoadedSurvey() {
  ListingResetScroll();
  PlotResetView();
  Shell& shell = GetShell();
  shell.SendViewCommand(View::Plot, kPlotZoomAutoCommand);
  shell.RequestRepaint(View::Listing, Area::Whole, true);
  shell.RequestRepaint(View::Plot, Area::Whole, true);
  shell.RequestRepaint(View::Chart, Area::Whole, true);
  shell.PostTagsRebuild();
}

void UpdateFrameTitle() {
  char title[kTitleSize];
  std::snprintf(title, sizeof title, "%s", text::kProgramTitle);
  if (HasDataFileName()) {
    std::snprintf(title, sizeof title, text::kTitleWithFile, text::kProgramTitle,
                  DisplayFileName(gSurvey.dataFileName).c_str());
  }
  gTitleShowsPortLost = PortLost();
  if (!gTitleShowsPortLost) {
    GetShell().SetFrameTitle(title);
    return;
  }
  char lost[kTitleSize + 32];
  std::snprintf(lost, sizeof lost, text::kTitleWithPortLost, title, text::kPortLost);
  GetShell().SetFrameTitle(lost);
}

void FollowPortInTitle() {
  if (PortLost() != gTitleShowsPortLost) UpdateFrameTitle();
}

SaveAnswer AskToSave() {
  if (!TestState(STATE_CHANGED)) return SaveAnswer::NotAsked;
  if (Ask(text::kAskSave) != Answer::Yes) return SaveAnswer::Declined;
  return SaveCommand() ? SaveAnswer::Saved : SaveAnswer::NotSaved;
}

namespace {

// A file damaged after whole records: those are read when the user wants them.
DataFileRead ReadOrSalvage(const char* path) {
  int32_t whole = 0;
  const DataFileRead read = ReadDataFile(path, ShowLoadedSurvey, DamagedFile::Report, &whole);
  if (read != DataFileRead::Damaged) return read;
  if (Ask(MessageText(text::kAskReadDamaged, path, whole).c_str()) != Answer::Yes) return read;
  return ReadDataFile(path, ShowLoadedSurvey, DamagedFile::ReadWholeRecords);
}

}  // namespace

bool OpenDataFile(const char* path) {
  ClearState(STATE_CHANGED);
  DataFileRead read = DataFileRead::Failed;
  // A name the store cannot hold whole would open some other file, or none.
  if (std::strlen(path) < kPathSize) {
    SetDataFileName(path);
    read = ReadOrSalvage(gSurvey.dataFileName);
  } else {
    ShowFileError(MessageText(text::kDataOpenError, path));
  }
  const bool opened =
      read == DataFileRead::Read || read == DataFileRead::CutShort || read == DataFileRead::Salvaged;
  if (read == DataFileRead::Salvaged) {
    // Unsaved, and attached to no file, so that no save overwrites the damaged original.
    gSurvey.dataFileName[0] = '\0';
    SetState(STATE_CHANGED);
  }
  if (opened) {
    DebugLog("data file '%s' opened: %d records", path, static_cast<int>(gSurvey.records.count));
  } else {
    gSurvey.dataFileName[0] = '\0';
    // Nothing of the survey held before stays: its tags would go with the next records.
    EmptySurvey();
    // The views must not go on showing the records and tags the store held.
    ShowLoadedSurvey();
  }
  UpdateFrameTitle();
  SyncCaptureJournal();
  return opened;
}

void OpenCommand() {
  if (AskToSave() == SaveAnswer::NotSaved) return;
  Status(text::kSelectFileToOpen);
  // A cancelled dialog leaves the attached file and the changed flag as they were, so the
  // store is still offered for saving at exit.
  char name[kPathSize] = "";
  if (!ShowFileDialog(Owner::Frame, name, sizeof name, FileDialogMode::OpenData)) {
    Status(text::kNoFileSelected);
    return;
  }
  OpenDataFile(name);
}

bool SaveCommand() {
  if (gSurvey.records.count < 1) return true;
  if (!HasDataFileName()) return SaveAsCommand();
  return SaveToDataFile();
}

bool SaveAsCommand() {
  Status(text::kSelectFileToSave);
  char name[kPathSize];
  std::memcpy(name, gSurvey.dataFileName, sizeof name);
  if (!ShowFileDialog(Owner::Frame, name, sizeof name, FileDialogMode::SaveData)) {
    Status(text::kNoFileSelected);
    return false;
  }
  SetDataFileName(name);
  const bool saved = SaveToDataFile();
  if (!saved) gSurvey.dataFileName[0] = '\0';
  UpdateFrameTitle();
  return saved;
}

void CloseCommand() {
  if (!HasDataFileName()) return;
  if (AskToSave() == SaveAnswer::NotSaved) return;
  gSurvey.dataFileName[0] = '\0';
  UpdateFrameTitle();
  ListingResetScroll();
  // Close, unlike Clear, leaves the recording start time.
  const uint32_t startTime = gSurvey.header.startTime;
  EmptyStore();
  gSurvey.header.startTime = startTime;
  Status(text::kFileClosed);
}

void ClearCommand() {
  if (gSurvey.records.count < 1) {
    Status(text::kNothingToClear);
    return;
  }
  if (TestState(STATE_RECORDING)) {
    Status(text::kCannotClearWhileRecording);
    return;
  }
  if (AskToSave() == SaveAnswer::NotSaved) return;
  EmptyStore();
  Status(text::kDataMemoryCleared);
}

void ResetControllerCommand() {
  if (Ask(text::kResetControllerQuestion) == Answer::No) return;
  Status(text::kResetSent);
  SendCommand(cmd::kFactoryReset);
  WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, "0");
  WriteSetting(keys::kVsx3300, keys::kInitialChannel, "1");
  WriteSetting(keys::kVsx3300, keys::kNumberOfChannels, "10");
  WriteSetting(keys::kAr3000a, keys::kEnableAr3000aMode, "0");
  WriteSetting(keys::kGpsDiff, keys::kEnableGpsDiffMode, "0");
  WriteSetting(keys::kGpsDiff, keys::kBaudRate, "4800");
  ClearState(STATE_VSX_MODE | STATE_AR3000A_MODE | STATE_GPS_DIFF_MODE);
  std::lock_guard guard(gReading.lock);
  gReading.current.inputNumber = 0;
}

void AboutCommand() {
  Status(text::kAbout);
  GetShell().ShowMessage(Owner::Frame, text::kAboutText, Icon::Information, Buttons::Ok);
}

void LicenceCommand() {
  Status(text::kViewLicence);
  OpenDocumentOrComplain(gPaths.licenceFile, text::kLicenceOpenFailed);
}

void WebsiteCommand() {
  Status(text::kViewWebsite);
  char complaint[256];
  std::snprintf(complaint, sizeof complaint, text::kBrowserOpenFailed, text::kWebsite);
  OpenDocumentOrComplain(text::kWebsite, complaint);
}

void ShowHelp() {
  Status(text::kViewHelp);
  OpenDocumentOrComplain(gPaths.programFolder + "/" + text::kHelpFileName, text::kHelpOpenFailed);
}

bool CarryOutFrameCommand(int id) {
  if (!MenuEntryEnabled(id)) return true;
  if (id >= CMD_COPY_CALIBRATION_1 && id <= CMD_COPY_CALIBRATION_4) {
    Status(text::kCalibrationTextFile[id - CMD_COPY_CALIBRATION_1]);
    WriteCalibrationReport(gCal, id - CMD_COPY_CALIBRATION_1);
    return true;
  }
  switch (id) {
    case CMD_OPEN:
      OpenCommand();
      return true;
    case CMD_SAVE:
      SaveCommand();
      return true;
    case CMD_SAVE_AS:
      SaveAsCommand();
      return true;
    case CMD_CLOSE:
      CloseCommand();
      return true;
    case CMD_START:
      StartRecording();
      return true;
    case CMD_STOP:
      StopRecording();
      return true;
    case CMD_TAKE_READING:
      TakeReading();
      return true;
    case CMD_CLEAR:
      ClearCommand();
      return true;
    case CMD_RESET_CONTROLLER:
      ResetControllerCommand();
      return true;
    case CMD_ABOUT:
      AboutCommand();
      return true;
    case CMD_LICENCE:
      LicenceCommand();
      return true;
    case CMD_VISIT_WEBSITE:
      WebsiteCommand();
      return true;
    case CMD_HELP:
      ShowHelp();
      return true;
    case CMD_FILTER:
    case CMD_STATISTICS:
      GetShell().SendViewCommand(View::Listing, id);
      return true;
    // Commands whose dialogs open from the window system report what they do here.
    case CMD_PREFERENCES:
      Status(text::kSetPreferences);
      return false;  // the window system opens the dialog
    case CMD_CREATE_LISTING_FILE:
      Status(text::kCreatingListFile);
      return false;  // the window system opens the dialog
    case CMD_EXPORT:
      Status(text::kExportStatus);
      return false;  // the window system opens the dialog
    case CMD_PRINT_LISTING:
      Status(text::kPrintListing);
      return false;  // the window system opens the dialog
    case CMD_PRINT_PLOT:
      Status(text::kPrintPlot);
      return false;  // the window system opens the dialog
    case CMD_MANUAL_READING:
      Status(text::kTakeManualReading);
      return false;  // the window system opens the dialog
    case CMD_ADD_TEXT_TAG:
      return false;  // the window system opens the tag dialog
    case CMD_RECORD_SETTINGS:
      Status(text::kConfigureRecordSettings);
      return false;  // the window system opens the dialog
    case CMD_CALIBRATION:
      Status(text::kCalibration);
      return false;  // the window system opens the editor
    case CMD_DISPLAY:
      Status(text::kConfigureDisplay);
      return false;  // the window system opens the dialog
    case CMD_PC_PORT:
      Status(text::kConfigurePorts);
      return false;  // the window system opens the dialog
    case CMD_GPS:
      Status(text::kConfigureGps);
      return false;  // the window system opens the dialog
    case CMD_GPS_DIFF:
      Status(text::kConfigureGpsDiff);
      return false;  // the window system opens the dialog
    case CMD_AR3000A:
      Status(text::kConfigureAr3000a);
      return false;  // the window system opens the dialog
    case CMD_VSX3300:
      Status(text::kConfigureVsx);
      return false;  // the window system opens the dialog
    default:
      return false;
  }
}

bool RunExitSequence(const FrameLayout& layout, ExitRequest request) {
  Status(text::kExiting);
  const bool recording = TestState(STATE_RECORDING);
  const bool portOpen = PortIsOpen();
  ClearState(STATE_RECORDING);
  GetShell().StopFrameTimer();
  CloseControllerPort();
  const SaveAnswer answer = request == ExitRequest::User ? AskToSave() : SaveAnswer::NotAsked;
  if (answer == SaveAnswer::NotSaved) {
    ResumeAfterStoppedExit(recording, portOpen);
    return false;
  }
  // Records the user chose not to save are not offered again at the next start; records
  // that nobody was asked about are.
  if (answer == SaveAnswer::Declined) {
    DiscardCaptureJournal();
  } else {
    SyncCaptureJournal();
  }

  WriteSettingInt(keys::kMainWindow, keys::kShowListing, layout.listingOpen ? 1 : 0);
  WriteSettingInt(keys::kMainWindow, keys::kShowPlot, layout.plotOpen ? 1 : 0);
  WriteSettingInt(keys::kMainWindow, keys::kShowChart, layout.chartOpen ? 1 : 0);
  WriteSettingInt(keys::kMainWindow, keys::kShowTags, layout.tagsOpen ? 1 : 0);
  WriteSettingInt(keys::kChart, keys::kChannel, gViews.chart.channel + 1);
  WriteSettingInt(keys::kPlot, keys::kChannel, gViews.plot.channel + 1);

  if (layout.minimised) return true;
  if (layout.maximised) {
    WriteSetting(keys::kMainWindow, keys::kMaximised, "1");
    return true;
  }
  WriteSetting(keys::kMainWindow, keys::kMaximised, "0");
  WriteSettingInt(keys::kMainWindow, keys::kOriginX, layout.x);
  WriteSettingInt(keys::kMainWindow, keys::kOriginY, layout.y);
  WriteSettingInt(keys::kMainWindow, keys::kWidth, layout.width);
  WriteSettingInt(keys::kMainWindow, keys::kHeight, layout.height);
  return true;
}

}  // namespace orvane
