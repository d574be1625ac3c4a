// The calibration report: its text for known tables, and the file it leaves (or does not
// leave) from the menu entry.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>
#include <utime.h>

#include <cstring>
#include <string>

#include "app/frame_commands.h"
#include "app/frame_menu.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "file_faults.h"
#include "files/calibration_report.h"
#include "test_environment.h"

namespace orvane {
namespace {

constexpr uint32_t kNow = 1'700'000'000;  // Tue Nov 14 22:13:20 2023 UTC

// The fixture's utc member sets the time zone to UTC, so the Created and Last edited lines render
// kNow and the file times as in the UTC comments here.
class CalibrationReportTest : public test::CoreTest {
 protected:
  // The line of the text after the line that reads `after`, counting from 1.
  static std::string LineAfter(const std::string& text, const std::string& after, int n) {
    // Finds the first line equal to `after` and ends with CRLF. On a miss it returns a
    // placeholder, so a failed EXPECT_EQ shows which marker was absent. With n = 1 it returns the
    // line right after that line. For the text "Index\tValue\r\n000\t0.000\r\n001\t0.392\r\n" and
    // n = 2, the loop skips once past "000\t0.000\r\n" and returns "001\t0.392".
    std::size_t at = text.find(after + "\r\n");
    if (at == std::string::npos) return "<missing " + after + ">";
    at += after.size() + 2;
    for (int k = 1; k < n; ++k) at = text.find("\r\n", at) + 2;
    return text.substr(at, text.find("\r\n", at) - at);
  }

  // Counts the CRLF-ended lines after the `after` line, up to the end of the text. A last line
  // without CRLF is not counted. Returns -1 when the marker is missing, a value no expected count
  // equals.
  static int LinesAfter(const std::string& text, const std::string& after) {
    std::size_t at = text.find(after + "\r\n");
    if (at == std::string::npos) return -1;
    int lines = 0;
    for (at += after.size() + 2; (at = text.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    return lines;
  }

  test::LocalTimeZone utc{"UTC"};
};

TEST_F(CalibrationReportTest, DefaultTableOfAChannelWhoseFileIsMissing) {
  // Channel index 1 is reported as "channel 2" and read from the "Ch2 filename" setting: names and
  // titles count from 1, gCal from 0.
  WriteSetting("Calibration", "Ch2 filename", "/nowhere/site.cal");
  InstallDefaultCalTable(1);
  BuildCalLookup(1);
  const std::string text = CalibrationReportText(gCal[1], 1, kNow);
  const std::string head =
      "ORVANE calibration data for channel 2\r\n"
      "Created Tue Nov 14 22:13:20 2023\r\n\r\n"
      "Calibration file /nowhere/site.cal\r\n"  // no "Last edited": the file is not there
      "Power\tValue\r\n"
      "000\t0.000\r\n"
      "255\t100.000\r\n"
      "\r\nLookup table created:\r\n\r\n"
      "Index\tValue\r\n";
  EXPECT_EQ(text.substr(0, head.size()), head);
  EXPECT_EQ(LinesAfter(text, "Index\tValue"), 256);
  // The default table has points (0, 0.000) and (255, 100.000), so index i holds 100·i/255 printed
  // with three decimals: 1 gives 0.392, 128 gives 50.196. Row n is the nth line after the header,
  // so it holds index n−1.
  struct Row {
    int n;
    const char* line;
  } rows[] = {{1, "000\t0.000"},    {2, "001\t0.392"},    {11, "010\t3.922"},
              {129, "128\t50.196"}, {255, "254\t99.608"}, {256, "255\t100.000"}};
  for (const Row& r : rows) EXPECT_EQ(LineAfter(text, "Index\tValue", r.n), r.line);
}

TEST_F(CalibrationReportTest, PointsInTableOrderAndTheLookupAsHeld) {
  struct Case {
    const char* legend;
    int count;
    CalPoint points[3];
    const char* pointLines;  // what follows "Power\tValue"
    int lookupIndex;
    const char* lookupLine;
  } cases[] = {
      {"no points: the identity lookup", 0, {}, "\r\nLookup table created:", 7, "007\t7.000"},
      {"three points, negative values",
       3,
       {{5, {}, -20.5f}, {100, {}, 0.125f}, {250, {}, 37.0f}},
       "005\t-20.500\r\n100\t0.125\r\n250\t37.000\r\n\r\nLookup table created:",
       250,
       "250\t37.000"},
  };
  for (const Case& c : cases) {
    gCal[3].count = c.count;
    // Copies all three point slots, including the zeroed ones of the first case; only `count`
    // decides how many are read.
    std::memcpy(gCal[3].points, c.points, sizeof c.points);
    BuildCalLookup(3);
    const std::string text = CalibrationReportText(gCal[3], 3, kNow);
    const std::size_t at = text.find("Power\tValue\r\n");
    ASSERT_NE(at, std::string::npos) << c.legend;
    // 13 is the length of "Power\tValue\r\n". With no points, the blank line and "Lookup table
    // created:" follow it at once.
    EXPECT_EQ(text.substr(at + 13, std::strlen(c.pointLines)), c.pointLines) << c.legend;
    // lookupIndex + 1 because LineAfter counts lines from 1 and the first lookup line is index
    // 000.
    EXPECT_EQ(LineAfter(text, "Index\tValue", c.lookupIndex + 1), c.lookupLine) << c.legend;
    EXPECT_EQ(LinesAfter(text, "Index\tValue"), 256) << c.legend;
    // Index 3 is titled channel 4.
    EXPECT_NE(text.find("calibration data for channel 4\r\n"), std::string::npos) << c.legend;
  }
}

TEST_F(CalibrationReportTest, AnExistingFileGivesItsLastChange) {
  const std::string cal = TempPath("Site.CAL");
  test::WriteWholeFile(cal, "points");
  // utimbuf is {access time, modification time}. The modification time is 2,592,000 s (30 days)
  // before kNow, and it is the one the report shows.
  const utimbuf when{kNow, kNow - 86400 * 30};  // Sun Oct 15 22:13:20 2023
  ASSERT_EQ(utime(cal.c_str(), &when), 0);
  WriteSetting("Calibration", "Ch1 filename", cal.c_str());
  const std::string text = CalibrationReportText(gCal[0], 0, kNow);
  EXPECT_NE(text.find("Calibration file " + cal +
                      "\r\nLast edited Sun Oct 15 22:13:20 2023\r\n\r\nPower\tValue\r\n"),
            std::string::npos)
      << text.substr(0, 200);
  // No name configured: an empty name and no "Last edited".
  EXPECT_NE(CalibrationReportText(gCal[2], 2, kNow).find("Calibration file \r\nPower\tValue\r\n"),
            std::string::npos);
}

TEST_F(CalibrationReportTest, MenuEntriesAskForANameAndTellFailuresOnTheStatusLine) {
  const std::string folder = tempFolder + "/out";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string path = folder + "/cal.TXT";

  // Cancelled: nothing written, the status says so.
  shell.CancelNextFile();
  // CMD_COPY_CALIBRATION_1 + 2 is the third channel, shown as Ch3. The command reports itself
  // carried out even when the dialog is cancelled.
  EXPECT_TRUE(CarryOutFrameCommand(CMD_COPY_CALIBRATION_1 + 2));
  EXPECT_EQ(shell.Status(),
            (std::vector<std::string>{"Calibration text file(Ch3)", "No file name selected"}));
  ASSERT_EQ(shell.FileDialogs().size(), 1u);
  const FileDialogRequest request = shell.FileDialogs()[0];
  EXPECT_STREQ(request.title, "Save Text File...");
  EXPECT_TRUE(request.save);
  EXPECT_TRUE(request.overwritePrompt);
  EXPECT_EQ(request.owner, Owner::Frame);
  EXPECT_TRUE(request.initialFile.empty());

  // A writeLimit of 0 means no limit, so the open itself must fail. A limit of 200 bytes lets the
  // open succeed and makes a later write fail, which gives a different status.
  struct Case {
    const char* legend;
    std::string path;
    long writeLimit;
    const char* status;
  } failures[] = {
      {"a folder that is a file", tempFolder + "/plain/cal.TXT", 0, "Error opening file"},
      {"a folder no one may write", "/proc/cal.TXT", 0, "Error opening file"},
      {"disk full", path, 200, "Error writing file"},
  };
  // A regular file named "plain" makes any path beneath it impossible to open.
  test::WriteWholeFile(tempFolder + "/plain", "not a folder");
  for (const Case& c : failures) {
    shell.Forget();
    shell.ChooseNextFile(c.path);
    bool written;
    if (c.writeLimit > 0) {
      // The limit lives only inside this block, so the checks below run without it.
      test::WriteLimit limit(c.writeLimit);
      written = WriteCalibrationReport(gCal, 2);
    } else {
      written = WriteCalibrationReport(gCal, 2);
    }
    EXPECT_FALSE(written) << c.legend;
    EXPECT_EQ(shell.LastStatus(), c.status) << c.legend;
    EXPECT_TRUE(shell.Messages().empty()) << c.legend;
    // Even the disk-full case, which opened its file, is expected to leave nothing in the folder.
    EXPECT_TRUE(test::FilesIn(folder).empty()) << c.legend;
    // The busy pointer is shown and then cleared on every failure path.
    EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false})) << c.legend;
  }

  // Emptying channel 4's table gives the identity lookup, so its last line is 255 → 255.000.
  gCal[3].count = 0;
  BuildCalLookup(3);
  shell.Forget();
  shell.ChooseNextFile(path);
  ASSERT_TRUE(CarryOutFrameCommand(CMD_COPY_CALIBRATION_4));
  EXPECT_EQ(shell.Status(), (std::vector<std::string>{"Calibration text file (Ch4)"}));
  const std::string bytes = test::ReadWholeFile(path);
  // 39 is the length of the title line with its CRLF. 13 below is the length of
  // "255\t255.000\r\n".
  EXPECT_EQ(bytes.substr(0, 39), "ORVANE calibration data for channel 4\r\n");
  EXPECT_EQ(bytes.substr(bytes.size() - 13), "255\t255.000\r\n") << "the lookup of the channel as held";
}

}  // namespace
}  // namespace orvane
