// Files read because another file names them: a calibration file a data file or the
// settings name, the background map, the colours file. A name that points at a FIFO (or a
// folder) gets the file's usual message and its reason in the debug log, and never waits
// for a writer.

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

TEST_F(NamedFilesTest, AFifoOrAFolderIsRefusedWithTheFilesUsualMessage) {
  const std::string fifo = TempPath("named.cal"), folder = TempPath("folder.cal");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  struct Case {
    const char* legend;
    const char* logged;                            // what the debug log says could not be opened
    std::function<bool(const std::string&)> read;  // true when the file was taken
    std::function<std::string(const std::string&)> message;
  } cases[] = {
      {"calibration file", "calibration file",
       [](const std::string& path) { return ReadCalFile(path.c_str(), 0); },
       [](const std::string& path) { return "Error opening calibration file\n'" + path + "'"; }},
      {"calibration file a data file names", "stored calibration file",
       [](const std::string& path) {
         for (int channel = 0; channel < kCalChannels; ++channel) {
           std::snprintf(gSurvey.header.calFile[channel], kPathSize, "%s",
                         CurrentCalFileName(channel).c_str());
         }
         std::snprintf(gSurvey.header.calFile[1], kPathSize, "%s", path.c_str());
         SetState(STATE_LOAD_STORED_DATA);
         LoadStoredCalibration();
         return ReadSettingText(keys::kCalibration, keys::kChannelFileName[1], "") == path;
       },
       [](const std::string& path) {
         return "Warning:\nOriginal calibration file \"" + DisplayFileName(path) +
                "\"\nfor channel 2 does not exist";
       }},
      {"background map", "map file",
       [](const std::string& path) { return OpenBackgroundMap(path, Owner::Frame); },
       [](const std::string& path) {
         return "The background map\n'" + path +
                "'\ncannot be read.\n\nThe Plot is drawn without a background map.";
       }},
      {"colours file", "colours file", [](const std::string& path) { return LoadPlotColoursFrom(path) == 0; },
       [](const std::string&) { return std::string(); }},
  };
  const std::string seen = TempPath("seen"), log = TempPath("log");
  for (const Case& c : cases) {
    for (const std::string& path : {fifo, folder}) {
      SCOPED_TRACE(std::string(c.legend) + " " + path);
      shell.Forget();
      const int status = test::RunInChild([&] {
        SetDebugLogSink(std::fopen(log.c_str(), "w"));
        const bool read = c.read(path);
        const auto messages = shell.Messages();
        test::WriteWholeFile(seen, messages.empty() ? "" : messages[0].text);
        return read ? 1 : 0;
      });
      EXPECT_EQ(status, 0) << "-1: the read waited for a writer";
      EXPECT_EQ(test::ReadWholeFile(seen), c.message(path));
      const std::string reason = path == fifo ? "not a regular file" : "Is a directory (errno 21)";
      EXPECT_EQ(test::ReadWholeFile(log),
                "orvane: cannot open " + std::string(c.logged) + " '" + path + "': " + reason + "\n");
    }
  }
}

}  // namespace
}  // namespace orvane
