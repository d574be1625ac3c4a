#include "base/debug_log.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "files/data_file.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "wait_until.h"

namespace orvane {
namespace {

// Catches the log in a temporary file for the length of a test.
class DebugLogTest : public test::CoreTest {
 protected:
  void SetUp() override {
    test::CoreTest::SetUp();
    sink_ = std::tmpfile();
    SetDebugLogSink(sink_);
  }
  void TearDown() override {
    test::CoreTest::TearDown();
    SetDebugLogSink(nullptr);
    std::fclose(sink_);
  }
  std::string Log() const {
    std::fflush(sink_);
    std::string text;
    std::rewind(sink_);
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, sink_)) text.append(buffer, n);
    return text;
  }
  bool LogShows(const std::string& line, int timeoutMs = 2000) const {
    return test::WaitUntil([&] { return Log().find(line + "\n") != std::string::npos; }, timeoutMs);
  }

 private:
  std::FILE* sink_ = nullptr;
};

TEST(DebugLogText, BytesAreShownEscaped) {
  struct Case {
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
  EXPECT_TRUE(LogShows("orvane: received frame \"" + readings.substr(0, readings.size() - 1) + "\""));
  peer.Write("#garbage\r");
  EXPECT_TRUE(LogShows("orvane: received bad line \"#garbage\""));
  const std::string notAccepted = test::PtyPeer::Frame("NA");
  EXPECT_TRUE(LogShows("orvane: sent \"" + notAccepted.substr(0, notAccepted.size() - 1) + "\\r\""));

  ASSERT_TRUE(CloseControllerPort());
  EXPECT_TRUE(LogShows("orvane: port '" + peer.SlavePath() + "' closed"));
}

TEST_F(DebugLogTest, FailuresNameThePathAndTheSystemsReason) {
  WriteSetting(keys::kPort, keys::kPcPort, "/no/such/tty");
  EXPECT_FALSE(OpenControllerPort());
  EXPECT_TRUE(LogShows("orvane: cannot open port '/no/such/tty': No such file or directory (errno 2)"));

  WriteSetting(keys::kPort, keys::kPcPort, "LPT1");
  EXPECT_FALSE(OpenControllerPort());
  EXPECT_TRUE(LogShows("orvane: port name 'LPT1' names no device"));

  const std::string missing = TempPath("no/folder/day.DAT");
  EXPECT_FALSE(WriteDataFile(missing.c_str()));
  EXPECT_TRUE(
      LogShows("orvane: cannot create a file beside '" + missing + "': No such file or directory (errno 2)"));
  EXPECT_EQ(ReadDataFile(missing.c_str()), DataFileRead::Failed);
  EXPECT_TRUE(
      LogShows("orvane: cannot open data file '" + missing + "': No such file or directory (errno 2)"));
}

TEST_F(DebugLogTest, NothingIsWrittenWhenTheLogIsOff) {
  SetDebugLogSink(nullptr);
  EXPECT_FALSE(DebugEnabled());
  DebugLog("not shown");
  EXPECT_EQ(Log(), "");
}

}  // namespace
}  // namespace orvane
