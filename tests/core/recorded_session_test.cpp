// Recorded controller sessions (tests/data/sessions) replayed through a pseudo-terminal into
// the program's link and recorded by the frame timer's ticks; the records must be those
// the session's .expected file lists. How the replay keeps to the session's timing without
// waiting for it is in tests/data/sessions/README.md.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "app/recording_engine.h"
#include "base/clock.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "data/survey.h"
#include "expected_file.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "wait_until.h"

namespace orvane {
namespace {

using test::WaitUntil;

using test::PtyPeer;

struct Piece {
  int ms;
  std::string bytes;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The bytes of a session line's text; false on an escape this format does not have.
bool Unescape(const std::string& text, std::string& bytes) {
  bytes.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\') {
      bytes += text[i];
      continue;
    }
    if (++i == text.size()) return false;
    const char c = text[i];
    if (c == 'r') {
      bytes += '\r';
    } else if (c == 'n') {
      bytes += '\n';
    } else if (c == '\\') {
      bytes += '\\';
    } else if (c == 'x' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
      bytes += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      return false;
    }
  }
  return true;
}

std::vector<Piece> ReadSession(const std::string& name) {
  std::vector<Piece> pieces;
  for (const std::string& line : test::ReadItemLines(test::SampleDataPath("sessions/" + name + ".session"))) {
    Piece piece{std::atoi(line.c_str()), ""};
    const bool sound = line.find(' ') != std::string::npos &&
                       Unescape(test::TextAfterWords(line, 1), piece.bytes) && !piece.bytes.empty();
    EXPECT_TRUE(sound) << "session line not understood: " << line;
    EXPECT_TRUE(pieces.empty() || pieces.back().ms <= piece.ms) << "out of order: " << line;
    pieces.push_back(piece);
  }
  return pieces;
}

int Count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Record i of the store, taken on the given tick, in the words of an expected file.
std::string RecordLine(int i, int tick) {
  char line[160];
  std::snprintf(line, sizeof line,
                "record %d tick %d flags 0x%02X input %d readings %d %d %d %d latitude %d longitude %d", i,
                tick, gSurvey.records.flags[i], gSurvey.records.inputNumber[i], gSurvey.records.reading[0][i],
                gSurvey.records.reading[1][i], gSurvey.records.reading[2][i], gSurvey.records.reading[3][i],
                gSurvey.records.latitude[i], gSurvey.records.longitude[i]);
  return line;
}

class RecordedSessionTest : public test::CoreTest, public ::testing::WithParamInterface<const char*> {
 protected:
  // Writes the pieces, and when they complete a line, a frame of the replay's own after
  // the last CR; then waits until the reader has handled it, and so every line before it.
  void Deliver(const std::vector<Piece>& pieces, int tick) {
    int last = -1;
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
      if (pieces[p].bytes.find('\r') != std::string::npos) last = p;
    }
    const std::string marker = "replay " + std::to_string(tick);
    for (int p = 0; p < static_cast<int>(pieces.size()); ++p) {
      if (p != last) {
        peer.Write(pieces[p].bytes);
        continue;
      }
      const std::size_t cr = pieces[p].bytes.rfind('\r');
      peer.Write(pieces[p].bytes.substr(0, cr + 1));
      peer.WriteFrame("ST " + marker);
      peer.Write(pieces[p].bytes.substr(cr + 1));
    }
    if (last >= 0) {
      ASSERT_TRUE(WaitUntil([&] { return shell.SawStatus("Controller: " + marker); })) << "tick " << tick;
    }
  }

  PtyPeer peer;
};

TEST_P(RecordedSessionTest, ReplayGivesTheExpectedRecords) {
  const std::string name = GetParam();
  const std::vector<Piece> session = ReadSession(name);
  const std::vector<std::string> expected =
      test::ReadItemLines(test::SampleDataPath("sessions/" + name + ".expected"));
  ASSERT_FALSE(session.empty());
  ASSERT_FALSE(expected.empty());
  const int ticks = std::atoi(test::ItemValue(expected, "ticks").c_str());
  std::vector<std::string> expectedRecords;
  for (const std::string& line : expected) {
    if (line.rfind("record ", 0) == 0) expectedRecords.push_back(line);
  }
  ASSERT_EQ(std::to_string(expectedRecords.size()), test::ItemValue(expected, "record_count"));

  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  ASSERT_EQ(OpenControllerPort(), 1);
  peer.ReadQuiet(50);  // the sign-on text
  gRecording.settings.intervalSeconds = std::atoi(test::ItemValue(expected, "interval_seconds").c_str());
  SetStateIf(STATE_AVERAGING, test::ItemValue(expected, "averaging") == "1");
  const uint32_t begin = CurrentTime();
  StartRecording();

  std::vector<std::string> records;
  std::size_t next = 0;
  for (int tick = 1; tick <= ticks; ++tick) {
    std::vector<Piece> due;
    while (next < session.size() && session[next].ms < tick * 1000) due.push_back(session[next++]);
    ASSERT_NO_FATAL_FAILURE(Deliver(due, tick));
    FrameTimerTick();
    while (static_cast<int>(records.size()) < gSurvey.records.count) {
      records.push_back(RecordLine(static_cast<int>(records.size()), tick));
    }
  }
  const uint32_t end = CurrentTime();
  EXPECT_EQ(next, session.size()) << "pieces after the last tick";

  EXPECT_EQ(records.size(), expectedRecords.size());
  for (std::size_t i = 0; i < std::min(records.size(), expectedRecords.size()); ++i) {
    EXPECT_EQ(records[i], expectedRecords[i]);
  }
  for (int i = 0; i < gSurvey.records.count; ++i) {
    EXPECT_GE(gSurvey.records.time[i], begin) << "record " << i;
    EXPECT_LE(gSurvey.records.time[i], end) << "record " << i;
  }

  // Each line that was no valid frame was refused with "NA" and reported once.
  const int invalid = std::atoi(test::ItemValue(expected, "invalid_lines").c_str());
  EXPECT_EQ(Count(peer.ReadQuiet(), PtyPeer::Frame("NA")), invalid);
  int reported = 0;
  for (const std::string& text : shell.Status()) reported += text == "Received invalid data from controller";
  EXPECT_EQ(reported, invalid);
}

INSTANTIATE_TEST_SUITE_P(Sessions, RecordedSessionTest,
                         ::testing::Values("drive_south_west", "dropout_averaging"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                           return std::string(info.param);
                         });

}  // namespace
}  // namespace orvane
