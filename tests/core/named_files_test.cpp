// Files read because another file names them: a name that points at a FIFO (or a folder)
// gets the file's usual message and a line in the debug log, and never waits for a writer.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <functional>
#include <string>

#include "base/debug_log.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "child_process.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/cal_file.h"
#include "files/stored_calibration.h"
#include "map/background_map.h"
#include "test_environment.h"
#include "views/plot_style.h"

namespace orvane {
namespace {

using NamedFilesTest = test::CoreTest;

// Puts path in channel 2's slot (index 1) and the current names in the others, then loads the
// stored calibration. It returns true only when the channel 2 name in the settings became path,
// that is, when the file was taken.
bool LoadStoredAsChannel2(const std::string& path) {
  for (int c = 0; c < kCalChannels; ++c) {
    std::snprintf(gSurvey.header.calFile[c], kPathSize, "%s",
                  (c == 1 ? path : CurrentCalFileName(c)).c_str());
  }
  SetState(STATE_LOAD_STORED_DATA);
  LoadStoredCalibration();
  return ReadSettingText(keys::kCalibration, keys::kChannelFileName[1], "") == path;
}

TEST_F(NamedFilesTest, AFifoOrAFolderIsRefusedWithTheFilesUsualMessage) {
  using Text = std::function<std::string(const std::string&)>;
  const std::string fifo = TempPath("named.cal"), folder = TempPath("folder.cal");
  // A FIFO, whose open for reading waits while there is no writer, and a folder, both given
  // calibration-file names.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  struct Case {
    const char* logged;  // "cannot open <logged> '<path>'"
    std::function<bool(const std::string&)> read;
    Text message;
  } cases[] = {
      {"calibration file", [](const std::string& p) { return LoadCalFile(p.c_str(), 0); },
       [](const std::string& p) { return "Error opening calibration file\n'" + p + "'"; }},
      {"stored calibration file", LoadStoredAsChannel2,
       [](const std::string& p) {
         return "Warning:\nOriginal calibration file \"" + DisplayFileName(p) +
                "\"\nfor channel 2 does not exist";
       }},
      {"map file", [](const std::string& p) { return OpenBackgroundMap(p, Owner::Frame); },
       [](const std::string& p) {
         return "The background map\n'" + p +
                "'\ncannot be read.\n\nThe Plot is drawn without a background map.";
       }},
      {"colours file", [](const std::string& p) { return LoadPlotColoursFrom(p) == 0; },
       [](const std::string&) { return std::string(); }},
  };
  const std::string seen = TempPath("seen"), log = TempPath("log");
  for (const Case& c : cases) {
    for (const std::string& path : {fifo, folder}) {
      SCOPED_TRACE(path + " as " + c.logged);
      shell.Forget();
      // In a child that an alarm ends: a read that waits for a writer fails, never hangs.
      const int status = test::RunInChild([&] {
        SetDebugLogSink(std::fopen(log.c_str(), "w"));
        const bool taken = c.read(path);
        // The first message is written to a file so the test can compare it after the child ends.
        test::WriteWholeFile(seen, shell.Messages().empty() ? "" : shell.Messages()[0].text);
        // 1 would mean the file was taken; every case expects 0.
        return taken ? 1 : 0;
      });
      EXPECT_EQ(status, 0) << "-1: the read waited";
      EXPECT_EQ(test::ReadWholeFile(seen), c.message(path));
      // A FIFO is refused before opening as not a regular file, while the folder's reason is the
      // system's error text with its number.
      const std::string reason = path == fifo ? "not a regular file" : "Is a directory (errno 21)";
      EXPECT_EQ(test::ReadWholeFile(log),
                "orvane: cannot open " + std::string(c.logged) + " '" + path + "': " + reason + "\n");
    }
  }
}

}  // namespace
}  // namespace orvane
