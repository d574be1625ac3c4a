/*
 * Exercises the frame's file, help, controller-reset and exit commands against the test shell from
 * the CoreTest fixture. The shell records titles, status texts, message boxes, file dialogs,
 * repaints and view commands, and it hands back scripted answers and chosen files. Each test sets
 * the shared survey, state word and settings directly, queues the shell's next answer or file, and
 * runs one command. It then reads what the shell saw and what the globals hold. Tests that talk to
 * the controller open its port on a pseudo-terminal peer and read the frames that arrive there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "app/frame_commands.h"
#include "app/frame_menu.h"
#include "app/recording_header.h"
#include "app/requested_file.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

class FrameCommandsTest : public test::CoreTest {
 protected:
  // Returns the text of the i-th message box, or a placeholder when fewer were shown, so a missing
  // question fails the comparison instead of reading past the end.
  std::string Question(size_t i = 0) const {
    const auto messages = shell.Messages();
    return i < messages.size() ? messages[i].text : std::string("<no message>");
  }
};

TEST_F(FrameCommandsTest, TitleNamesTheAttachedFile) {
  // With no file attached, the title is the bare program name.
  UpdateFrameTitle();
  EXPECT_EQ(shell.Title(), "ORVANE");
  SetDataFileName("/home/survey/day1.DAT");
  UpdateFrameTitle();
  EXPECT_EQ(shell.Title(), "ORVANE [ day1.DAT ]");
  // Show path switches the title from the file's last component to the whole path.
  SetState(STATE_SHOW_PATH);
  UpdateFrameTitle();
  EXPECT_EQ(shell.Title(), "ORVANE [ /home/survey/day1.DAT ]");
  // A 259-character path would give a 270-character title ("ORVANE [ " plus the path plus " ]");
  // the check below expects it cut to 260.
  const std::string longName = "/" + std::string(258, 'n');
  SetDataFileName(longName.c_str());
  UpdateFrameTitle();
  EXPECT_EQ(shell.Title().size(), 260u) << "the title holds 260 characters";
}

TEST_F(FrameCommandsTest, SaveWithoutRecordsDoesNothingButSaveAsWritesAnEmptyFile) {
  const std::string file = TempPath("empty.DAT");
  SetDataFileName(file.c_str());
  // The store is marked changed but holds no records, so Save writes nothing at all.
  SetState(STATE_CHANGED);
  SaveCommand();
  EXPECT_TRUE(test::ReadWholeFile(file).empty());

  // Save As, by contrast, writes the empty survey to the chosen file, clears the changed bit and
  // attaches the file.
  shell.ChooseNextFile(file);
  SaveAsCommand();
  EXPECT_TRUE(shell.SawStatus("Select filename for data file..."));
  EXPECT_EQ(test::ReadWholeFile(file).size(), 1223u);
  EXPECT_FALSE(TestState(STATE_CHANGED));
  EXPECT_EQ(shell.Title(), "ORVANE [ empty.DAT ]");
}

TEST_F(FrameCommandsTest, SaveAsProposesTheAttachedNameAndACancelKeepsIt) {
  const std::string file = TempPath("day.DAT");
  SetDataFileName(file.c_str());
  // The dialog is offered the attached file's name and folder separately; cancelling it leaves
  // that name attached.
  shell.CancelNextFile();
  SaveAsCommand();
  EXPECT_TRUE(shell.SawStatus("No file selected"));
  EXPECT_STREQ(gSurvey.dataFileName, file.c_str());
  ASSERT_EQ(shell.FileDialogs().size(), 1u);
  EXPECT_EQ(shell.FileDialogs()[0].initialFile, "day.DAT");
  EXPECT_EQ(shell.FileDialogs()[0].initialFolder, tempFolder);
}

TEST_F(FrameCommandsTest, AFailedSaveAsDetachesTheFile) {
  // The record count is set directly so Save As has something to write, and the chosen folder does
  // not exist.
  gSurvey.records.count = 2;
  SetState(STATE_CHANGED);
  shell.ChooseNextFile(TempPath("no/such/folder/x.DAT"));
  SaveAsCommand();
  // The failed write leaves no file attached but keeps the changed bit, so the data is still
  // offered for saving.
  EXPECT_FALSE(HasDataFileName());
  EXPECT_EQ(shell.Title(), "ORVANE");
  EXPECT_TRUE(TestState(STATE_CHANGED));
}

TEST_F(FrameCommandsTest, OpenReadsTheChosenFileOrLeavesAnEmptyStore) {
  const std::string good = TempPath("good.DAT");
  // Saving two records first gives Open a readable file written by the program itself.
  gSurvey.records.count = 2;
  SetDataFileName(good.c_str());
  SetState(STATE_CHANGED);
  SaveCommand();
  ASSERT_FALSE(TestState(STATE_CHANGED));

  // The store, the name and a scroll position are reset and the shell's log is forgotten, so what
  // follows comes from Open alone.
  gSurvey.records.count = 0;
  gSurvey.dataFileName[0] = '\0';
  gViews.listing.topIndex = 40;
  shell.Forget();
  shell.ChooseNextFile(good);
  OpenCommand();
  EXPECT_TRUE(shell.SawStatus("Select data file to open..."));
  EXPECT_EQ(gSurvey.records.count, 2);
  EXPECT_EQ(shell.Title(), "ORVANE [ good.DAT ]");
  EXPECT_EQ(shell.FileDialogs().back().title, std::string("Open Data File"));
  // Every view starts again from the new survey, and the Plot fits it.
  EXPECT_EQ(gViews.listing.topIndex, 0);
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot");
  EXPECT_EQ(shell.ViewCommands(), (std::vector<std::pair<View, int>>{{View::Plot, 4109}}));
  // Each of the three views must have received a whole-area repaint with erase.
  for (View view : {View::Listing, View::Plot, View::Chart}) {
    bool whole = false;
    for (const auto& r : shell.Repaints()) whole |= r.view == view && r.area == Area::Whole && r.erase;
    EXPECT_TRUE(whole) << static_cast<int>(view);
  }
  EXPECT_EQ(shell.TagsRebuilds(), 1);

  // A file that cannot be read leaves an empty store and no attached name rather than a
  // half-loaded survey.
  const std::string bad = TempPath("bad.DAT");
  test::WriteWholeFile(bad, "not a data file at all, not at all, no");
  shell.ChooseNextFile(bad);
  OpenCommand();
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_FALSE(HasDataFileName());
  EXPECT_EQ(shell.Title(), "ORVANE");
}

TEST_F(FrameCommandsTest, OpenAsksToSaveChangedDataAndACancelChangesNothing) {
  SetDataFileName(TempPath("keep.DAT").c_str());
  gSurvey.records.count = 1;
  SetState(STATE_CHANGED);
  // No skips the save, and the cancelled dialog then ends the command before anything is replaced.
  shell.AnswerNext(Answer::No);
  shell.CancelNextFile();
  OpenCommand();
  EXPECT_EQ(Question(), "Current data has changed\nSave data ?");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(shell.Messages()[0].buttons, Buttons::YesNo);
  EXPECT_TRUE(shell.SawStatus("No file selected"));
  EXPECT_EQ(gSurvey.records.count, 1);
  EXPECT_TRUE(HasDataFileName());
  EXPECT_TRUE(TestState(STATE_CHANGED)) << "still offered for saving later";
}

TEST_F(FrameCommandsTest, CloseEmptiesTheStoreAndDetachesTheFile) {
  // With no file attached, Close sets no status at all.
  CloseCommand();
  EXPECT_TRUE(shell.Status().empty()) << "nothing attached: nothing to close";

  SetDataFileName(TempPath("c.DAT").c_str());
  gSurvey.records.count = 5;
  gSurvey.tags.count = 2;
  // Unlike Clear below, Close leaves the header's start time as it was.
  gSurvey.header.startTime = 99;
  SetState(STATE_RECORDING);
  CloseCommand();
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_EQ(gSurvey.tags.count, 0);
  EXPECT_EQ(gSurvey.header.startTime, 99u);
  EXPECT_FALSE(HasDataFileName());
  EXPECT_TRUE(TestState(STATE_RECORDING)) << "recording goes on into the empty store";
  EXPECT_EQ(shell.Title(), "ORVANE");
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot");
  EXPECT_EQ(shell.TagsRebuilds(), 1);
  EXPECT_EQ(shell.LastStatus(), "File closed");
}

TEST_F(FrameCommandsTest, ClearEmptiesTheStoreButKeepsTheFile) {
  ClearCommand();
  EXPECT_EQ(shell.LastStatus(), "Nothing to clear");
  // Clear refuses an empty store and a store being recorded into, each with its own status.
  gSurvey.records.count = 4;
  SetState(STATE_RECORDING);
  ClearCommand();
  EXPECT_EQ(shell.LastStatus(), "Can not clear while recording");
  EXPECT_EQ(gSurvey.records.count, 4);

  ClearState(STATE_RECORDING);
  SetState(STATE_CHANGED);
  SetDataFileName("/x/kept.DAT");
  gSurvey.tags.count = 3;
  gSurvey.header.startTime = 99;
  // No to the save question lets Clear go on: records, tags and the header start time are reset
  // and the changed bit is dropped, while the file name stays.
  shell.AnswerNext(Answer::No);
  ClearCommand();
  EXPECT_EQ(Question(), "Current data has changed\nSave data ?");
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_EQ(gSurvey.tags.count, 0);
  EXPECT_EQ(gSurvey.header.startTime, 0u);
  EXPECT_FALSE(TestState(STATE_CHANGED));
  EXPECT_STREQ(gSurvey.dataFileName, "/x/kept.DAT");
  EXPECT_EQ(shell.LastStatus(), "Data memory cleared");
  EXPECT_EQ(shell.TagsRebuilds(), 1);
}

TEST_F(FrameCommandsTest, YesAndASaveThatDidNotHappenKeepsTheSurvey) {
  // Each case runs one command that would replace or empty the survey once the save question is
  // answered.
  struct Case {
    const char* legend;
    void (*command)();
  } cases[] = {
      {"Open", [] { OpenCommand(); }},
      {"Close", [] { CloseCommand(); }},
      {"Clear", [] { ClearCommand(); }},
      {"a file handed over by a later start", [] {
         // The requested file is acted on when StartupOver runs, and this pair of calls is
         // expected to ask the same question first.
         RequestDataFile("/nowhere/other.DAT");
         StartupOver();
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // The attached file's folder is gone, so the save that Yes starts fails.
    SetDataFileName(TempPath("gone/kept.DAT").c_str());
    gSurvey.records.count = 3;
    gSurvey.tags.count = 1;
    SetState(STATE_CHANGED);
    // The log is forgotten each round, so Question() and FileDialogs() see only this command.
    shell.Forget();
    shell.AnswerNext(Answer::Yes);
    c.command();
    EXPECT_EQ(Question(), "Current data has changed\nSave data ?");
    // Yes followed by a failed save must stop the command: records, tags and the changed bit
    // survive.
    EXPECT_EQ(gSurvey.records.count, 3);
    EXPECT_EQ(gSurvey.tags.count, 1);
    EXPECT_TRUE(TestState(STATE_CHANGED));
    EXPECT_TRUE(shell.FileDialogs().empty()) << "no file is chosen to replace the survey";
  }
}

TEST_F(FrameCommandsTest, ResetControllerAnsweredNoChangesNothing) {
  // VSX mode is both written to the settings and set in the state word, so a change to either
  // would show.
  WriteSetting("VSX3300", "Enable VSX3300 mode", "1");
  SetState(STATE_VSX_MODE);
  const std::string before = SettingsText();
  shell.AnswerNext(Answer::No);
  ResetControllerCommand();
  EXPECT_EQ(Question(),
            "Resetting the controller will set all parameters to their factory default.\n\n"
            "Do you want to continue?");
  EXPECT_EQ(SettingsText(), before);
  EXPECT_TRUE(TestState(STATE_VSX_MODE));
}

TEST_F(FrameCommandsTest, ResetControllerAnsweredYesSendsFactoryResetAndRestoresDefaults) {
  // The pseudo-terminal peer becomes the controller port, and ReadQuiet drains what opening the
  // port sends before the reset is checked.
  test::PtyPeer peer;
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  ASSERT_EQ(OpenControllerPort(), 1);
  peer.ReadQuiet();
  WriteSetting("VSX3300", "Inital channel", "7");
  WriteSetting("GPS Diff", "Baud Rate", "9600");
  SetState(STATE_VSX_MODE | STATE_AR3000A_MODE | STATE_GPS_DIFF_MODE | STATE_VSX_INCREMENT);
  {
    // The current reading is shared, so it is written under its lock.
    std::lock_guard guard(gReading.lock);
    gReading.current.inputNumber = 6;
  }
  shell.AnswerNext(Answer::Yes);
  ResetControllerCommand();
  // Yes sends the FR frame and then writes factory values over the accessory settings; the state
  // word keeps only the increment bit, and the current input returns to zero.
  EXPECT_EQ(peer.ReadFrame(), "FR");
  EXPECT_TRUE(shell.SawStatus("Reset sent to controller"));
  EXPECT_EQ(ReadSettingText("VSX3300", "Enable VSX3300 mode", ""), "0");
  EXPECT_EQ(ReadSettingText("VSX3300", "Inital channel", ""), "1");
  EXPECT_EQ(ReadSettingText("VSX3300", "Number of channels", ""), "10");
  EXPECT_EQ(ReadSettingText("AR3000A", "Enable AR3000A mode", ""), "0");
  EXPECT_EQ(ReadSettingText("GPS Diff", "Enable GPS Diff mode", ""), "0");
  EXPECT_EQ(ReadSettingText("GPS Diff", "Baud Rate", ""), "4800");
  EXPECT_EQ(gStateWord.load(), STATE_VSX_INCREMENT);
  EXPECT_EQ(SnapshotCurrent().inputNumber, 0);
}

TEST_F(FrameCommandsTest, HelpMenuOpensItsDocumentsOrSaysWhyNot) {
  AboutCommand();
  EXPECT_EQ(shell.LastStatus(), "About...");
  EXPECT_EQ(Question(0).rfind("ORVANE\nRF Survey Software\n\nVersion 2.3.2\n\n", 0), 0u);
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Information);

  // With document opening set to fail, each later Help entry adds one message, at indexes 1 to 3
  // after About's.
  shell.openDocumentSucceeds = false;
  LicenceCommand();
  EXPECT_EQ(shell.LastStatus(), "View licence");
  EXPECT_EQ(shell.OpenedDocuments().back(), gPaths.programFolder + "/EULA.rtf");
  EXPECT_EQ(Question(1), "Failed to open licence file \"EULA.rtf\".");
  EXPECT_EQ(shell.Messages()[1].icon, Icon::Stop);

  ShowHelp();
  EXPECT_EQ(shell.LastStatus(), "View help");
  EXPECT_EQ(shell.OpenedDocuments().back(), gPaths.programFolder + "/ORVANE_v2.pdf");
  EXPECT_EQ(Question(2), "Failed to open \"ORVANE_v2.pdf\".");

  WebsiteCommand();
  EXPECT_EQ(shell.LastStatus(), "View website");
  // The website address is taken from what was opened, so the test does not spell it out.
  const std::string address = shell.OpenedDocuments().back();
  EXPECT_EQ(Question(3),
            "Failed to open browser.\n\nPlease manually open a browser and visit \"" + address + "\".");

  // Once opening succeeds, no further message is added.
  shell.openDocumentSucceeds = true;
  ShowHelp();
  EXPECT_EQ(shell.Messages().size(), 4u);
}

TEST_F(FrameCommandsTest, CommandsOfDisabledEntriesAreRefused) {
  // CarryOutFrameCommand returns true when the command is dealt with here, refused ones included,
  // and false when it is left to the window system.
  SetState(STATE_RECORDING);
  EXPECT_TRUE(CarryOutFrameCommand(CMD_TAKE_READING));
  EXPECT_TRUE(CarryOutFrameCommand(CMD_START));
  // While recording, Take a Reading and Start are swallowed: no record is added and no status is
  // shown.
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_TRUE(shell.Status().empty());
  EXPECT_TRUE(CarryOutFrameCommand(CMD_STOP));
  EXPECT_FALSE(TestState(STATE_RECORDING));
  EXPECT_FALSE(CarryOutFrameCommand(CMD_CASCADE)) << "the window system arranges windows";
  EXPECT_FALSE(CarryOutFrameCommand(CMD_EXIT));
}

TEST_F(FrameCommandsTest, TagAndCalibrationDialogsOpenFromTheWindowSystem) {
  // Calibration sets its status and then leaves the dialog to the window system; Add Text Tag does
  // the same without any status.
  EXPECT_FALSE(CarryOutFrameCommand(CMD_CALIBRATION));
  EXPECT_EQ(shell.LastStatus(), "Calibration");
  EXPECT_FALSE(CarryOutFrameCommand(CMD_ADD_TEXT_TAG));
  EXPECT_EQ(shell.Status().size(), 1u);
  SetState(STATE_RECORDING);
  // Refused while recording, Calibration returns true and adds no status.
  EXPECT_TRUE(CarryOutFrameCommand(CMD_CALIBRATION)) << "refused while recording";
  EXPECT_EQ(shell.Status().size(), 1u);
}

TEST_F(FrameCommandsTest, FilterGoesToTheListingWindow) {
  // One record enables Filter, and the command is passed on to the listing view with the same id.
  gSurvey.records.count = 1;
  CarryOutFrameCommand(CMD_FILTER);
  ASSERT_EQ(shell.ViewCommands().size(), 1u);
  EXPECT_EQ(shell.ViewCommands()[0].second, CMD_FILTER);
}

TEST_F(FrameCommandsTest, DialogsOpenFromTheWindowSystemAfterTheirStatusText) {
  struct Case {
    int id;
    const char* status;
  } cases[] = {
      {CMD_PREFERENCES, "Set preferences"},
      {CMD_MANUAL_READING, "Take manual reading"},
      {CMD_RECORD_SETTINGS, "Configure record settings"},
      {CMD_DISPLAY, "Configure display"},
      {CMD_PC_PORT, "Configure ports"},
      {CMD_GPS, "Configure GPS"},
      {CMD_GPS_DIFF, "Configure differential GPS input"},
      {CMD_AR3000A, "Configure AR3000A"},
      {CMD_VSX3300, "Configure VSX3300"},
      {CMD_CREATE_LISTING_FILE, "Creating list file"},
      {CMD_PRINT_LISTING, "Print listing"},
      {CMD_PRINT_PLOT, "Print plot"},
  };
  // One record enables the listing and print entries in the table.
  gSurvey.records.count = 1;
  for (const Case& c : cases) {
    EXPECT_FALSE(CarryOutFrameCommand(c.id)) << c.id;
    EXPECT_EQ(shell.LastStatus(), c.status) << c.id;
  }
  shell.Forget();
  SetState(STATE_RECORDING);
  // The settings and port dialogs are refused while recording, each returning true with no status.
  for (int id : {CMD_RECORD_SETTINGS, CMD_PC_PORT, CMD_GPS, CMD_GPS_DIFF, CMD_AR3000A, CMD_VSX3300})
    EXPECT_TRUE(CarryOutFrameCommand(id)) << id << ": refused while recording, no dialog";
  EXPECT_TRUE(shell.Status().empty());
}

TEST_F(FrameCommandsTest, ExitWritesTheLayoutForNextTime) {
  SetState(STATE_RECORDING);
  gViews.chart.channel = 2;
  gViews.plot.channel = 5;
  // The ten values are the four Show flags in their written order, then two flags that the later
  // runs show to be minimised and maximised, then origin and size.
  RunExitSequence({true, false, true, false, false, false, 10, 20, 800, 600}, ExitRequest::User);
  EXPECT_EQ(shell.Status().front(), "Exiting...");
  EXPECT_FALSE(TestState(STATE_RECORDING));
  EXPECT_FALSE(shell.TimerRunning());
  // Channels are written one-based, so chart channel 2 is stored as 3 and plot 5 as 6; recording
  // is stopped and the timer halted.
  EXPECT_EQ(SettingsText(),
            "[Main window]\nShow listing=1\nShow plot=0\nShow chart=1\nShow tags=0\nMaximised=0\n"
            "Origin X=10\nOrigin Y=20\nWidth=800\nHeight=600\n[Chart]\nChannel=3\n[Plot]\nChannel=6\n");

  // Maximised writes its flag but keeps the last normal placement, so Width stays 800.
  RunExitSequence({true, true, true, true, false, true, 0, 0, 1, 1}, ExitRequest::User);
  EXPECT_EQ(ReadSettingInt("Main window", "Maximised", 0), 1);
  EXPECT_EQ(ReadSettingInt("Main window", "Width", 0), 800) << "maximised keeps the normal placement";

  // Minimised writes nothing more: the flag, the origin and the Show entries from the earlier runs
  // remain.
  RunExitSequence({true, true, true, true, true, false, 5, 5, 5, 5}, ExitRequest::User);
  EXPECT_EQ(ReadSettingInt("Main window", "Maximised", 0), 1) << "minimised writes nothing more";
  EXPECT_EQ(ReadSettingInt("Main window", "Origin X", 0), 10);
  EXPECT_EQ(ReadSettingInt("Main window", "Show tags", 0), 1);
}

TEST_F(FrameCommandsTest, OnlyTheUsersExitOffersToSaveChangedData) {
  struct Case {
    const char* legend;
    ExitRequest request;
    bool asks;
  } cases[] = {
      {"File > Exit or the close box", ExitRequest::User, true},
      {"a termination signal or a lost display", ExitRequest::System, false},
  };
  // Both kinds of request send OP 0, close the controller port and write the layout; only the
  // user's exit asks about saving.
  for (const Case& c : cases) {
    test::PtyPeer controller;
    ASSERT_TRUE(controller.Ok());
    controller.UseAsPort();
    ASSERT_TRUE(OpenControllerPort());
    controller.ReadQuiet();  // the sign-on text
    gSurvey.records.count = 1;
    SetState(STATE_CHANGED);
    shell.Forget();
    const std::string file = TempPath("exit.DAT");
    // The file is removed first, so its size proves that this exit wrote it.
    std::remove(file.c_str());
    shell.AnswerNext(Answer::Yes);
    shell.ChooseNextFile(file);
    RunExitSequence({true, true, true, true, false, false, 1, 2, 300, 200}, c.request);
    EXPECT_EQ(controller.ReadFrame(), "OP 0") << c.legend;
    EXPECT_FALSE(PortIsOpen()) << c.legend;
    EXPECT_EQ(ReadSettingInt("Main window", "Width", 0), 300) << c.legend;
    if (c.asks) {
      EXPECT_EQ(Question(), "Current data has changed\nSave data ?") << c.legend;
      // With one record held, the file is expected to be 18 bytes longer than the empty save
      // checked earlier.
      EXPECT_EQ(test::ReadWholeFile(file).size(), 1223u + 18) << c.legend;
    } else {
      EXPECT_TRUE(shell.Messages().empty()) << c.legend;
      EXPECT_TRUE(shell.FileDialogs().empty()) << c.legend;
    }
  }
}

// Yes to the save question is a wish to keep the data: a save that did not happen stops the
// exit, and the program goes on as it was.
TEST_F(FrameCommandsTest, AUsersExitWhoseSaveDidNotHappenStops) {
  struct Case {
    const char* legend;
    bool recording;
    std::string chosen;  // the file chosen in the dialog, "" for Cancel
  } cases[] = {
      {"the file dialog cancelled while recording", true, ""},
      {"the file dialog cancelled, idle", false, ""},
      {"the write failed", false, TempPath("no folder/exit.DAT")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    test::PtyPeer controller;
    ASSERT_TRUE(controller.Ok());
    controller.UseAsPort();
    ASSERT_TRUE(OpenControllerPort());
    controller.ReadQuiet();  // the sign-on text
    // The timer is started so its state after the stopped exit can be checked.
    ASSERT_TRUE(shell.StartFrameTimer());
    gSurvey.records.count = 1;
    SetState(STATE_CHANGED);
    if (c.recording) {
      SetState(STATE_RECORDING);
    } else {
      ClearState(STATE_RECORDING);
    }
    shell.Forget();
    shell.AnswerNext(Answer::Yes);
    if (c.chosen.empty()) {
      shell.CancelNextFile();
    } else {
      shell.ChooseNextFile(c.chosen);
    }
    // A stopped exit returns false after OP 0 was already sent and the port closed, so the port is
    // reopened and signs on again, and recording, the timer and the changed bit stay as they were.
    EXPECT_FALSE(RunExitSequence({true, true, true, true, false, false, 1, 2, 300, 200}, ExitRequest::User));
    EXPECT_EQ(controller.ReadFrame(), "OP 0");
    EXPECT_EQ(Question(), "Current data has changed\nSave data ?");
    EXPECT_TRUE(PortIsOpen()) << "reopened";
    EXPECT_NE(controller.ReadQuiet().find("ORVANE"), std::string::npos) << "signed on again";
    EXPECT_EQ(TestState(STATE_RECORDING), c.recording);
    EXPECT_TRUE(shell.TimerRunning());
    EXPECT_TRUE(TestState(STATE_CHANGED));
    // Width reads back as 0, the default passed in, because no layout was written.
    EXPECT_EQ(ReadSettingInt("Main window", "Width", 0), 0) << "no layout written";
    CloseControllerPort();
  }
}

}  // namespace
}  // namespace orvane
