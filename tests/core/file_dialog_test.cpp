/*
 * Tests ShowFileDialog and ChooseFileFor against the test shell, which records each dialog request
 * and message it is given and plays back whatever file choice or answer was scripted in advance.
 * Each case clears the shell with Forget, scripts a choice with ChooseNextFile or AnswerNext,
 * calls the dialog, then checks FileDialogs() and Messages(). The cases cover each mode's dialog
 * settings, the name proposed from the buffer, what lands in the buffer and the return value, and
 * how a mode's own extension is added to a bare name.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/file_dialog.h"
#include "test_environment.h"

namespace orvane {
namespace {

using FileDialogTest = test::CoreTest;

// Nothing is scripted, so every dialog counts as cancelled and returns false; the test then checks
// the recorded request. Open modes need the path and file to exist, and the save modes prompt
// before overwriting. SelectText and NewCal show save dialogs without that prompt, and NewCal
// keeps the Open title and still needs an existing folder.
TEST_F(FileDialogTest, EachModeBuildsItsDialog) {
  using enum FileDialogMode;
  struct Case {
    FileDialogMode mode;
    bool save;
    const char* title;
    const char* filter;
    const char* pattern;
    bool pathMustExist, fileMustExist, overwritePrompt;
  } cases[] = {
      {OpenData, false, "Open Data File", "Data Files (*.DAT)", "*.DAT", true, true, false},
      {SaveData, true, "Save Data File...", "Data Files (*.DAT)", "*.DAT", false, false, true},
      {SaveText, true, "Save Text File...", "Text Files (*.TXT)", "*.TXT", false, false, true},
      {OpenCal, false, "Open Calibration File...", "Cal Files (*.CAL)", "*.CAL", true, true, false},
      {SaveCal, true, "Save Calibration File...", "Cal Files (*.CAL)", "*.CAL", false, false, true},
      {SelectText, true, "Save Text File...", "Text Files (*.TXT)", "*.TXT", false, false, false},
      {NewCal, true, "Open Calibration File...", "Cal Files (*.CAL)", "*.CAL", true, false, false},
  };
  for (const Case& c : cases) {
    // Forget clears earlier requests, so the size check sees only this call's dialog.
    shell.Forget();
    char buffer[260] = "";
    EXPECT_FALSE(ShowFileDialog(Owner::ActiveDialog, buffer, sizeof buffer, c.mode)) << c.title;
    const auto dialogs = shell.FileDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << c.title;
    const FileDialogRequest& r = dialogs[0];
    EXPECT_EQ(r.owner, Owner::ActiveDialog);
    EXPECT_EQ(r.save, c.save) << c.title;
    EXPECT_STREQ(r.title, c.title) << c.title;
    EXPECT_STREQ(r.filters[0][0], c.filter) << c.title;
    EXPECT_STREQ(r.filters[0][1], c.pattern) << c.title;
    EXPECT_STREQ(r.filters[1][0], "All Files (*.*)") << c.title;
    EXPECT_STREQ(r.filters[1][1], "*.*") << c.title;
    EXPECT_TRUE(r.hideReadOnly) << c.title;
    EXPECT_EQ(r.pathMustExist, c.pathMustExist) << c.title;
    EXPECT_EQ(r.fileMustExist, c.fileMustExist) << c.title;
    EXPECT_EQ(r.overwritePrompt, c.overwritePrompt) << c.title;
  }
}

// SaveData and SaveCal split the buffer at its last separator, '/' or '\\', into the proposed file
// and folder. A root file keeps "/" as its folder, and a bare name leaves the folder empty. Open
// and text modes propose nothing.
TEST_F(FileDialogTest, SaveModesProposeTheNameInTheBuffer) {
  using enum FileDialogMode;
  struct Case {
    const char* legend;
    FileDialogMode mode;
    const char* buffer;
    const char* file;
    const char* folder;
  } cases[] = {
      {"full path", SaveData, "/home/surveyor/north.DAT", "north.DAT", "/home/surveyor"},
      {"name written elsewhere", SaveData, "C:\\Surveys\\north.DAT", "north.DAT", "C:\\Surveys"},
      {"mixed separators: the last one", SaveCal, "D:/cal\\site.cal", "site.cal", "D:/cal"},
      {"bare name", SaveData, "north.DAT", "north.DAT", ""},
      {"file in the root folder", SaveCal, "/site.cal", "site.cal", "/"},
      {"empty buffer", SaveData, "", "", ""},
      {"open modes ignore the buffer", OpenData, "/home/surveyor/north.DAT", "", ""},
      {"text modes ignore the buffer", SaveText, "/home/surveyor/list.TXT", "", ""},
  };
  for (const Case& c : cases) {
    shell.Forget();
    char buffer[260];
    // The dialog writes its result back into the buffer, so the case's text is copied into a
    // writable array.
    std::snprintf(buffer, sizeof buffer, "%s", c.buffer);
    ShowFileDialog(Owner::Frame, buffer, sizeof buffer, c.mode);
    ASSERT_EQ(shell.FileDialogs().size(), 1u) << c.legend;
    EXPECT_EQ(shell.FileDialogs()[0].initialFile, c.file) << c.legend;
    EXPECT_EQ(shell.FileDialogs()[0].initialFolder, c.folder) << c.legend;
  }
}

// A chosen path is copied into the buffer and returns true. Cancelling, an out-of-range mode and a
// refused path all return false and empty the old buffer contents. Only a path ending in a
// separator, or one too long for the buffer, shows the stop message.
TEST_F(FileDialogTest, ResultRules) {
  // 1 + 300 + 6 = 307 characters, more than the 260-byte buffer holds.
  const std::string longPath = "/" + std::string(300, 'd') + "/x.DAT";
  using enum FileDialogMode;
  struct Case {
    const char* legend;
    FileDialogMode mode;
    int choice;  // 0 cancel, 1 choose `path`
    std::string path;
    bool result;
    const char* buffer;
    bool invalid;
  } cases[] = {
      {"chosen", SaveData, 1, "/data/s.DAT", true, "/data/s.DAT", false},
      {"cancelled", SaveData, 0, "", false, "", false},
      {"empty file title", SaveData, 1, "/data/", false, "", true},
      {"path longer than the buffer", OpenCal, 1, longPath, false, "", true},
      {"no such mode: no dialog", static_cast<FileDialogMode>(0), 0, "", false, "", false},
      {"no such mode: no dialog", static_cast<FileDialogMode>(8), 0, "", false, "", false},
  };
  for (const Case& c : cases) {
    shell.Forget();
    if (c.choice) shell.ChooseNextFile(c.path);
    char buffer[260] = "/old/name.DAT";
    EXPECT_EQ(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, c.mode), c.result) << c.legend;
    EXPECT_STREQ(buffer, c.buffer) << c.legend;
    // The modes that show a dialog are the contiguous range OpenData through NewCal; 0 and 8 fall
    // outside it.
    const bool known = c.mode >= OpenData && c.mode <= NewCal;
    EXPECT_EQ(shell.FileDialogs().size(), known ? 1u : 0u) << c.legend;
    const auto messages = shell.Messages();
    // ASSERT ensures messages[0] is read only when a message exists.
    ASSERT_EQ(messages.size(), c.invalid ? 1u : 0u) << c.legend;
    if (!c.invalid) continue;
    EXPECT_EQ(messages[0].text, "Invalid filename, data not saved");
    EXPECT_EQ(messages[0].icon, Icon::Stop);
    EXPECT_EQ(messages[0].owner, Owner::Frame);
  }
}

// A survey saved as "RUN1" must show under Open's "*.DAT" filter.
TEST_F(FileDialogTest, ANameWithoutAnExtensionGetsTheModesOwn) {
  using enum FileDialogMode;
  const std::string run1 = TempPath("RUN1");
  // Creating RUN1.DAT means that choosing the bare RUN1 in SaveData reaches an existing file and
  // its overwrite question.
  test::WriteWholeFile(run1 + ".DAT", "an earlier survey");
  struct Case {
    std::string chosen;
    FileDialogMode mode;
    std::string path;  // "" when refused
  } cases[] = {
      {"/s/RUN1", SaveData, "/s/RUN1.DAT"},
      {"/s/RUN1", SelectText, "/s/RUN1.txt"},
      {"/s/RUN1", NewCal, "/s/RUN1.cal"},
      {"/s/RUN1", OpenData, "/s/RUN1"},           // an open mode takes the file as named
      {"/s/RUN1.dat", SaveData, "/s/RUN1.dat"},   // an extension stays as typed,
      {"/s/notes.txt", SaveCal, "/s/notes.txt"},  // also another type's
      {"/s/site.v2/RUN1", SaveData, "/s/site.v2/RUN1.DAT"},
      {"/s/.RUN1", SaveData, "/s/.RUN1.DAT"},  // a hidden file's dot is no extension
      {run1, SaveData, ""},                    // RUN1.DAT exists: its own question, answered No
      {run1, SelectText, run1 + ".txt"},       // the caller asks later
  };
  // Save modes add their own extension, with the case shown in the table, when the last path
  // component has none. A dot in a folder name or a leading dot does not count as an extension,
  // and open modes keep the name as chosen.
  for (const Case& c : cases) {
    shell.Forget();
    shell.ChooseNextFile(c.chosen);
    const bool asked = c.path.empty();
    // Answering No refuses the save: the call returns false, the buffer stays empty, and the
    // question names only the file, without its folder.
    if (asked) shell.AnswerNext(Answer::No);
    char buffer[260] = "";
    EXPECT_EQ(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, c.mode), !asked) << c.chosen;
    EXPECT_EQ(buffer, c.path) << c.chosen << " in mode " << static_cast<int>(c.mode);
    ASSERT_EQ(shell.Messages().size(), asked ? 1u : 0u) << c.chosen;
    if (asked) {
      EXPECT_EQ(shell.Messages()[0].text, "File RUN1.DAT\nalready exists.\nOverwrite?");
    }
  }
  // A Select button's save dialog takes its pattern's extension.
  shell.ChooseNextFile("/s/RUN1");
  std::string path = "/s/old.kml";
  // The chosen name replaces the string's old path entirely rather than being joined to its
  // folder.
  ASSERT_TRUE(ChooseFileFor(Owner::ActiveDialog, {true, "Export", "KML Files (*.kml)", "*.kml"}, path));
  EXPECT_EQ(path, "/s/RUN1.kml");
}

}  // namespace
}  // namespace orvane
