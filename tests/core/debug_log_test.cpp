/*
 * Tests that the debug log records port opening and closing, each frame sent and received, bad
 * lines, and failed opens with the system's reason, and that it writes nothing while switched off.
 * The fixture points the log at a temporary file for each test. Log() rereads that whole file from
 * the start, and LogShows polls it until an expected line appears or a timeout passes, because
 * frames from the serial peer are logged asynchronously. Byte escaping is checked on its own as a
 * pure function.
 */
#include "base/debug_log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>

#include "app/data_file_load.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/link.h"
#include "data/profile_file.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/cal_file.h"
#include "files/capture_journal.h"
#include "files/data_file.h"
#include "files/stored_calibration.h"
#include "map/background_map.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "views/plot_style.h"
#include "wait_until.h"

namespace orvane {
namespace {

// Catches the log in a temporary file for the length of a test.
class DebugLogTest : public test::CoreTest {
 protected:
  void SetUp() override {
    test::CoreTest::SetUp();
    // std::tmpfile gives a read-write file that the C library deletes when it is closed, so
    // nothing is left behind between tests.
    sink_ = std::tmpfile();
    SetDebugLogSink(sink_);
  }
  void TearDown() override {
    test::CoreTest::TearDown();
    // The sink is detached before the file is closed, so the log is never left holding a closed
    // FILE*.
    SetDebugLogSink(nullptr);
    std::fclose(sink_);
  }
  std::string Log() const {
    // Flushing first matters: buffered log writes would otherwise be missing from what is read
    // back.
    std::fflush(sink_);
    std::string text;
    // Rewinding makes every call return the whole log so far, not just what came since the last
    // read.
    std::rewind(sink_);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, sink_)) text.append(buffer, n);
    return text;
  }
  bool LogShows(const std::string& line, int timeoutMs = 2000) const {
    // Appending "\n" means the expected text must end a line, so a logged line that only begins
    // with it does not count.
    return test::WaitUntil([&] { return Log().find(line + "\n") != std::string::npos; }, timeoutMs);
  }

 private:
  std::FILE* sink_ = nullptr;
};

// Shows CR and LF as \r and \n, NUL, DEL and high bytes as \x with two upper-case hex digits, a
// backslash doubled, and empty input as empty text.
TEST(DebugLogText, BytesAreShownEscaped) {
  struct Case {
    // A std::string is used so the case built with an explicit length of 3 can hold its embedded
    // NUL.
    std::string bytes;
    const char* shown;
  } cases[] = {
      {"#OP 1:20\r", "#OP 1:20\\r"},    {"\n\r", "\\n\\r"}, {std::string("a\0b", 3), "a\\x00b"},
      {"\x7F\xFF\\", "\\x7F\\xFF\\\\"}, {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(EscapeBytes(c.bytes.data(), c.bytes.size()), c.shown) << c.shown;
}

TEST_F(DebugLogTest, FramesEachWayAndThePortAreLogged) {
  test::PtyPeer peer;
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  ASSERT_TRUE(OpenControllerPort());
  EXPECT_TRUE(LogShows("orvane: port '" + peer.SlavePath() + "' opened on " + peer.SlavePath()));

  ASSERT_TRUE(SendCommand("OP 1"));
  EXPECT_TRUE(LogShows("orvane: sent \"#OP 1:20\\r\""));
  peer.WriteFrame("RA 1 2 3 4");
  const std::string readings = test::PtyPeer::Frame("RA 1 2 3 4");
  // Frame() builds the bytes the peer sends; the received line is logged without its last byte, so
  // the expected text drops it.
  EXPECT_TRUE(LogShows("orvane: received frame \"" + readings.substr(0, readings.size() - 1) + "\""));
  peer.Write("#garbage\r");
  // A line that starts with '#' but is not a valid frame is logged as a bad line, without its
  // carriage return.
  EXPECT_TRUE(LogShows("orvane: received bad line \"#garbage\""));
  const std::string notAccepted = test::PtyPeer::Frame("NA");
  // The bad line draws an "NA" reply, whose last byte the sent log shows as the escape \r.
  EXPECT_TRUE(LogShows("orvane: sent \"" + notAccepted.substr(0, notAccepted.size() - 1) + "\\r\""));

  ASSERT_TRUE(CloseControllerPort());
  EXPECT_TRUE(LogShows("orvane: port '" + peer.SlavePath() + "' closed"));
}

TEST_F(DebugLogTest, FailuresNameThePathAndTheSystemsReason) {
  WriteSetting(keys::kPort, keys::kPcPort, "/no/such/tty");
  EXPECT_FALSE(OpenControllerPort());
  // The message pairs the path with strerror's text and the errno number.
  EXPECT_TRUE(LogShows("orvane: cannot open port '/no/such/tty': No such file or directory (errno 2)"));

  WriteSetting(keys::kPort, keys::kPcPort, "LPT1");
  EXPECT_FALSE(OpenControllerPort());
  // A name that maps to no device gets its own message rather than an errno reason.
  EXPECT_TRUE(LogShows("orvane: port name 'LPT1' names no device"));

  const std::string missing = TempPath("no/folder/day.DAT");
  EXPECT_FALSE(WriteDataFile(missing.c_str()));
  EXPECT_TRUE(
      LogShows("orvane: cannot create a file beside '" + missing + "': No such file or directory (errno 2)"));
  // A missing data file makes the load return Failed as well as logging the reason.
  EXPECT_EQ(LoadDataFile(missing.c_str()), DataFileRead::Failed);
  EXPECT_TRUE(
      LogShows("orvane: cannot open data file '" + missing + "': No such file or directory (errno 2)"));
}

// Every reader opens through one routine, and so every failed open is logged with the
// system's reason: here a name that is a loop of symbolic links.
TEST_F(DebugLogTest, EveryReaderLogsAFailedOpen) {
  struct Case {
    // The noun is the word the log uses for that kind of file.
    const char* noun;  // "cannot open <noun> '<path>'"
    std::function<void(const std::string&)> read;
  } cases[] = {
      {"data file", [](const std::string& p) { ReadDataFile(p.c_str()); }},
      {"data file", [](const std::string& p) { DataFileVersion(p.c_str()); }},
      {"calibration file", [](const std::string& p) { ReadCalFile(p.c_str()); }},
      {"stored calibration file",
       [](const std::string& p) {
         // The stored calibration is found through the first calibration path in the survey
         // header, copied with snprintf so it stays within kPathSize.
         std::snprintf(gSurvey.header.calFile[0], kPathSize, "%s", p.c_str());
         SetState(STATE_LOAD_STORED_DATA);
         LoadStoredCalibration();
       }},
      {"settings file", [](const std::string& p) { ReadProfileInt("Port", "Baud", 0, p); }},
      {"colours file", [](const std::string& p) { ReadPlotColours(p); }},
      {"map file", [](const std::string& p) { OpenBackgroundMap(p, Owner::Frame); }},
      {"capture journal",
       [](const std::string& p) {
         // The journal scan reads from gPaths.journalFile, so the path is set there rather than
         // passed.
         gPaths.journalFile = p;
         ScanCaptureJournal();
       }},
  };
  int row = 0;
  for (const Case& c : cases) {
    // Each row gets its own name, because symlink fails when the name already exists.
    const std::string loop = TempPath("loop" + std::to_string(row++));
    // The link points to itself, so any open of it fails with ELOOP, errno 40 on this platform.
    ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
    c.read(loop);
    // A timeout of 0 is passed since each read runs on this thread and is expected to have logged
    // before it returns.
    EXPECT_TRUE(LogShows("orvane: cannot open " + std::string(c.noun) + " '" + loop +
                             "': Too many levels of symbolic links (errno 40)",
                         0))
        << c.noun << " in row " << row;
  }
}

TEST_F(DebugLogTest, NothingIsWrittenWhenTheLogIsOff) {
  // Detaching the sink switches the log off; Log() still reads the fixture's file, which must stay
  // empty.
  SetDebugLogSink(nullptr);
  EXPECT_FALSE(DebugEnabled());
  DebugLog("not shown");
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace orvane
