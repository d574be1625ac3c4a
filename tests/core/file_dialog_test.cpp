#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/file_dialog.h"
#include "test_environment.h"

namespace orvane {
namespace {

using FileDialogTest = test::CoreTest;

TEST_F(FileDialogTest, EachModeBuildsItsDialog) {
  struct Case {
    int mode;
    bool save;
    const char* title;
    const char* filter;
    const char* pattern;
    bool pathMustExist, fileMustExist, overwritePrompt;
  } cases[] = {
      {1, false, "Open Data File", "Data Files (*.DAT)", "*.DAT", true, true, false},
      {2, true, "Save Data File...", "Data Files (*.DAT)", "*.DAT", false, false, true},
      {3, true, "Save Text File...", "Text Files (*.TXT)", "*.TXT", false, false, true},
      {4, false, "Open Calibration File...", "Cal Files (*.CAL)", "*.CAL", true, true, false},
      {5, true, "Save Calibration File...", "Cal Files (*.CAL)", "*.CAL", false, false, true},
      {6, true, "Save Text File...", "Text Files (*.TXT)", "*.TXT", false, false, false},
      {7, true, "Open Calibration File...", "Cal Files (*.CAL)", "*.CAL", true, false, false},
  };
  for (const Case& c : cases) {
    shell.Forget();
    char buffer[260] = "";
    EXPECT_EQ(ShowFileDialog(Owner::ActiveDialog, buffer, sizeof buffer, c.mode), 0) << c.mode;
    const auto dialogs = shell.FileDialogs();
    ASSERT_EQ(dialogs.size(), 1u) << c.mode;
    const FileDialogRequest& r = dialogs[0];
    EXPECT_EQ(r.owner, Owner::ActiveDialog);
    EXPECT_EQ(r.save, c.save) << c.mode;
    EXPECT_STREQ(r.title, c.title) << c.mode;
    EXPECT_STREQ(r.filters[0][0], c.filter) << c.mode;
    EXPECT_STREQ(r.filters[0][1], c.pattern) << c.mode;
    EXPECT_STREQ(r.filters[1][0], "All Files (*.*)") << c.mode;
    EXPECT_STREQ(r.filters[1][1], "*.*") << c.mode;
    EXPECT_TRUE(r.hideReadOnly) << c.mode;
    EXPECT_EQ(r.pathMustExist, c.pathMustExist) << c.mode;
    EXPECT_EQ(r.fileMustExist, c.fileMustExist) << c.mode;
    EXPECT_EQ(r.overwritePrompt, c.overwritePrompt) << c.mode;
  }
}

TEST_F(FileDialogTest, SaveModesProposeTheNameInTheBuffer) {
  struct Case {
    const char* legend;
    int mode;
    const char* buffer;
    const char* file;
    const char* folder;
  } cases[] = {
      {"full path", 2, "/home/surveyor/north.DAT", "north.DAT", "/home/surveyor"},
      {"name written elsewhere", 2, "C:\\Surveys\\north.DAT", "north.DAT", "C:\\Surveys"},
      {"mixed separators: the last one", 5, "D:/cal\\site.cal", "site.cal", "D:/cal"},
      {"bare name", 2, "north.DAT", "north.DAT", ""},
      {"file in the root folder", 5, "/site.cal", "site.cal", "/"},
      {"empty buffer", 2, "", "", ""},
      {"open modes ignore the buffer", 1, "/home/surveyor/north.DAT", "", ""},
      {"text modes ignore the buffer", 3, "/home/surveyor/list.TXT", "", ""},
  };
  for (const Case& c : cases) {
    shell.Forget();
    char buffer[260];
    std::snprintf(buffer, sizeof buffer, "%s", c.buffer);
    ShowFileDialog(Owner::Frame, buffer, sizeof buffer, c.mode);
    ASSERT_EQ(shell.FileDialogs().size(), 1u) << c.legend;
    EXPECT_EQ(shell.FileDialogs()[0].initialFile, c.file) << c.legend;
    EXPECT_EQ(shell.FileDialogs()[0].initialFolder, c.folder) << c.legend;
  }
}

TEST_F(FileDialogTest, ResultRules) {
  const std::string longPath = "/" + std::string(300, 'd') + "/x.DAT";
  struct Case {
    const char* legend;
    int mode;
    int choice;  // 0 cancel, 1 choose `path`
    std::string path;
    int result;
    const char* buffer;
    bool invalid;
  } cases[] = {
      {"chosen", 2, 1, "/data/s.DAT", 1, "/data/s.DAT", false},
      {"cancelled", 2, 0, "", 0, "", false},
      {"empty file title", 2, 1, "/data/", 0, "", true},
      {"path longer than the buffer", 4, 1, longPath, 0, "", true},
      {"mode 0: no dialog", 0, 0, "", 0, "", false},
      {"mode 8: no dialog", 8, 0, "", 0, "", false},
  };
  for (const Case& c : cases) {
    shell.Forget();
    if (c.choice) shell.ChooseNextFile(c.path);
    char buffer[260] = "/old/name.DAT";
    EXPECT_EQ(ShowFileDialog(Owner::Frame, buffer, sizeof buffer, c.mode), c.result) << c.legend;
    EXPECT_STREQ(buffer, c.buffer) << c.legend;
    EXPECT_EQ(shell.FileDialogs().size(), c.mode >= 1 && c.mode <= 7 ? 1u : 0u) << c.legend;
    const auto messages = shell.Messages();
    ASSERT_EQ(messages.size(), c.invalid ? 1u : 0u) << c.legend;
    if (!c.invalid) continue;
    EXPECT_EQ(messages[0].text, "Invalid filename, data not saved");
    EXPECT_EQ(messages[0].icon, Icon::Stop);
    EXPECT_EQ(messages[0].owner, Owner::Frame);
  }
}

}  // namespace
}  // namespace orvane
