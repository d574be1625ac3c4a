/*
 * Feeds reply bodies from the controller to HandleControllerReply and checks what each keyword
 * does. RA and RP replies update the shared current reading, and feed the reading and position
 * histories when averaging and recording are on. ES, ET, VI, ST and DB replies produce status
 * texts and message boxes, and replies trigger repaints through the installed shell. A recognised
 * keyword returns 1 and refreshes the link's silence counter, while an unrecognised body returns 0
 * and changes nothing. The last tests install a probing shell to show that no shell call is made
 * while the reading lock is held.
 */
#include "controller/reply_handler.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "test_environment.h"

namespace orvane {
namespace {

using Texts = std::vector<std::string>;

class ReplyHandlerTest : public test::CoreTest {
 protected:
  // The editor and GPS dialog flags decide extra repaints and message boxes, so each test starts
  // with both closed and TearDown closes them again.
  void SetUp() override {
    CoreTest::SetUp();
    gLink.silence = kSilenceSeconds;  // the controller has been heard: no "returned" text
    gLink.calEditorOpen = false;
    gLink.gpsDialogOpen = false;
  }
  void TearDown() override {
    gLink.calEditorOpen = false;
    gLink.gpsDialogOpen = false;
    CoreTest::TearDown();
  }

  // Replaces the whole reading under its lock. The braced values in the tests give latitude,
  // longitude, the four readings, the input number, the GPS status and one more field set to 0.
  static void SetCurrent(const CurrentReading& reading) {
    std::lock_guard guard(gReading.lock);
    gReading.current = reading;
  }
};

// Expected readings and input number after the body has been handled.
struct ReadingCase {
  const char* legend;
  const char* body;
  uint8_t reading[4];
  uint8_t inputNumber;
};

// Every case starts from readings 1 2 3 4 and input number 5.
TEST_F(ReplyHandlerTest, ReadingReplyStoresLowEightBitsAndKeepsMissingValues) {
  // Each value keeps its low 8 bits: 300 = 0x12C gives 0x2C = 44, 511 gives 255 and 258 gives 2.
  // Missing numbers leave their fields unchanged, yet freshness is set to 10 even for a bare "RA".
  const ReadingCase cases[] = {
      {"all five numbers", "RA 10 20 30 40 0", {10, 20, 30, 40}, 0},
      {"300 keeps its low 8 bits", "RA 300 20 30 40 3", {44, 20, 30, 40}, 3},
      {"wrap-around on every field", "RA 256 511 255 0 258", {0, 255, 255, 0}, 2},
      {"two numbers change channels 1 and 2 only", "RA 7 8", {7, 8, 3, 4}, 5},
      {"four numbers leave the input number", "RA 9 9 9 9", {9, 9, 9, 9}, 5},
      {"bare keyword changes nothing", "RA", {1, 2, 3, 4}, 5},
      {"keyword and separator only", "RA ", {1, 2, 3, 4}, 5},
      {"a word stops the list", "RA 6 x 7", {6, 2, 3, 4}, 5},
      {"lower-case keyword", "ra 11 12 13 14 15", {11, 12, 13, 14}, 15},
  };
  for (const ReadingCase& c : cases) {
    SetCurrent({0, 0, {1, 2, 3, 4}, 5, 0, 0});
    EXPECT_EQ(HandleControllerReply(c.body), 1) << c.legend;
    const CurrentReading now = SnapshotCurrent();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now.reading[i], c.reading[i]) << c.legend << ", channel " << i + 1;
    EXPECT_EQ(now.inputNumber, c.inputNumber) << c.legend;
    EXPECT_EQ(now.freshness, 10) << c.legend;
  }
}

struct RepaintCase {
  const char* legend;
  bool editorOpen;
  bool plotCurrent;
  std::vector<test::RepaintCall> expected;
};

// The order is part of the contract: the editor first, then the listing, then the plot. Only the
// plot repaint erases first.
TEST_F(ReplyHandlerTest, ReadingReplyRepaintsEditorListingAndPlottedPosition) {
  const test::RepaintCall editor{View::CalibrationEditor, Area::Whole, false};
  const test::RepaintCall listing{View::Listing, Area::ListingCurrentValues, false};
  const test::RepaintCall plot{View::Plot, Area::PlotMap, true};
  const RepaintCase cases[] = {
      {"listing only", false, false, {listing}},
      {"editor open", true, false, {editor, listing}},
      {"current position plotted", false, true, {listing, plot}},
      {"both", true, true, {editor, listing, plot}},
  };
  for (const RepaintCase& c : cases) {
    shell.Forget();
    gLink.calEditorOpen = c.editorOpen;
    SetStateIf(STATE_PLOT_CURRENT_POSITION, c.plotCurrent);
    HandleControllerReply("RA 1 2 3 4 0");
    const auto calls = shell.Repaints();
    ASSERT_EQ(calls.size(), c.expected.size()) << c.legend;
    for (std::size_t i = 0; i < calls.size(); ++i) {
      EXPECT_EQ(calls[i].view, c.expected[i].view) << c.legend << ", call " << i;
      EXPECT_EQ(calls[i].area, c.expected[i].area) << c.legend << ", call " << i;
      EXPECT_EQ(calls[i].erase, c.expected[i].erase) << c.legend << ", call " << i;
    }
  }
}

// STATE_PLOT_CURRENT_POSITION is set, yet an RP reply repaints only the listing. A missing
// longitude keeps -2, and the full signed 32-bit range is stored without loss.
TEST_F(ReplyHandlerTest, PositionReplyStoresThirtyTwoBitPositionsAndRepaintsListingOnly) {
  struct {
    const char* legend;
    const char* body;
    int32_t latitude;
    int32_t longitude;
  } const cases[] = {
      {"half a degree north, a tenth west", "RP 1800000 -360000", 1800000, -360000},
      {"latitude only", "RP 5", 5, -2},
      {"bare keyword", "RP", -1, -2},
      {"the widest positions", "RP -2147483648 2147483647", INT32_MIN, INT32_MAX},
      {"lower-case keyword", "rp -7 -4", -7, -4},
  };
  SetState(STATE_PLOT_CURRENT_POSITION);
  for (const auto& c : cases) {
    SetCurrent({-1, -2, {0, 0, 0, 0}, 0, 0, 0});
    shell.Forget();
    EXPECT_EQ(HandleControllerReply(c.body), 1) << c.legend;
    const CurrentReading now = SnapshotCurrent();
    EXPECT_EQ(now.latitude, c.latitude) << c.legend;
    EXPECT_EQ(now.longitude, c.longitude) << c.legend;
    EXPECT_EQ(now.freshness, 10) << c.legend;
    const auto calls = shell.Repaints();
    ASSERT_EQ(calls.size(), 1u) << c.legend;
    EXPECT_EQ(calls[0].view, View::Listing);
    EXPECT_EQ(calls[0].area, Area::ListingCurrentValues);
    EXPECT_FALSE(calls[0].erase);
  }
}

// The newest reading sits at index 0 (13 ahead of 10). RA and RP keep separate counts, so two
// readings and one position give 2 and 1.
TEST_F(ReplyHandlerTest, ReadingAndPositionRepliesFeedTheirOwnHistories) {
  SetState(STATE_AVERAGING | STATE_RECORDING);
  HandleControllerReply("RA 10 20 30 40 0");
  HandleControllerReply("RA 13 20 30 40 0");
  HandleControllerReply("RP -7 100");
  std::lock_guard guard(gReading.lock);
  EXPECT_EQ(gReading.history.readingCount, 2);
  EXPECT_EQ(gReading.history.reading[0][0], 13);
  EXPECT_EQ(gReading.history.reading[0][1], 10);
  EXPECT_EQ(gReading.history.positionCount, 1);
  EXPECT_EQ(gReading.history.latitude[0], -7);
  EXPECT_EQ(gReading.history.longitude[0], 100);
}

struct StatusChangeCase {
  const char* legend;
  uint8_t before;
  const char* body;
  uint8_t after;
  Texts messages;
};

// Either fix bit (0x10 or 0x20) means fixes, so moving between them posts nothing. Satellites
// (0x01) and acquiring (0x08) post only when set, while differential (0x04) posts on both edges.
// Several changes post in a fixed order: "ES 61" = 0x3D posts four texts, and 300 keeps 0x2C.
TEST_F(ReplyHandlerTest, GpsStatusReportsEachChangeInOrder) {
  const StatusChangeCase cases[] = {
      {"fixes start", 0x00, "ES 48", 0x30, {"GPS giving position fixes"}},
      {"fixes end", 0x30, "ES 0", 0x00, {"GPS not giving position fixes"}},
      {"fix bit changes, still fixes", 0x10, "ES 32", 0x20, {}},
      {"too few satellites", 0x00, "ES 1", 0x01, {"GPS insufficient visable satellites"}},
      {"too few satellites again", 0x01, "ES 1", 0x01, {}},
      {"too few satellites clears", 0x01, "ES 0", 0x00, {}},
      {"acquiring", 0x00, "ES 8", 0x08, {"GPS acquiring satellites/position hold"}},
      {"acquiring clears", 0x08, "ES 0", 0x00, {}},
      {"differential on", 0x00, "ES 4", 0x04, {"GPS differential correction active"}},
      {"differential off", 0x04, "ES 0", 0x00, {"GPS differential correction inactive"}},
      {"everything at once",
       0x00,
       "ES 61",
       0x3D,
       {"GPS insufficient visable satellites", "GPS acquiring satellites/position hold",
        "GPS giving position fixes", "GPS differential correction active"}},
      {"fixes lost while differential comes",
       0x30,
       "ES 4",
       0x04,
       {"GPS not giving position fixes", "GPS differential correction active"}},
      {"300 keeps its low 8 bits",
       0x00,
       "ES 300",
       0x2C,
       {"GPS acquiring satellites/position hold", "GPS giving position fixes",
        "GPS differential correction active"}},
      {"number right after the keyword", 0x00, "ES48", 0x30, {"GPS giving position fixes"}},
      {"no number leaves the status", 0x30, "ES", 0x30, {}},
      {"lower-case keyword", 0x00, "es 16", 0x10, {"GPS giving position fixes"}},
  };
  for (const StatusChangeCase& c : cases) {
    // Each case starts from its own previous status, so only the change from before to after is
    // reported.
    SetCurrent({0, 0, {0, 0, 0, 0}, 0, c.before, 0});
    shell.Forget();
    EXPECT_EQ(HandleControllerReply(c.body), 1) << c.legend;
    EXPECT_EQ(SnapshotCurrent().gpsStatus, c.after) << c.legend;
    EXPECT_EQ(shell.Status(), c.messages) << c.legend;
  }
}

// A number too wide for its field is taken as missing: it and every number after it leave
// the state as it was. Every case starts from position -1 -2, readings 1 2 3 4, input 5 and
// GPS status 0x10.
TEST_F(ReplyHandlerTest, NumbersOutOfRangeCountAsMissing) {
  // Readings accept up to 4294967295 but no negative value, and a refused reading also stops the
  // ones after it. Positions and status take the signed 32-bit range. -208 keeps its low byte, 256
  // − 208 = 48 = 0x30. A sign ends the previous number, so "10-20" gives 10 and -20.
  struct {
    const char* legend;
    const char* body;
    int32_t latitude, longitude;
    uint8_t reading[4];
    uint8_t inputNumber;
    uint8_t gpsStatus;
  } const cases[] = {
      {"latitude past 32 bits", "RP 2147483648 7", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"latitude below 32 bits", "RP -2147483649 7", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"longitude past 32 bits", "RP 7 4294967297", 7, -2, {1, 2, 3, 4}, 5, 0x10},
      {"longer than any integer", "RP 99999999999999999999999 7", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"reading past 32 bits", "RA 9 4294967296 9 9 9", -1, -2, {9, 2, 3, 4}, 5, 0x10},
      {"largest 32-bit reading keeps its low 8 bits", "RA 4294967295", -1, -2, {255, 2, 3, 4}, 5, 0x10},
      {"negative reading", "RA -1 9", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"input number past 32 bits", "RA 9 9 9 9 4294967301", -1, -2, {9, 9, 9, 9}, 5, 0x10},
      {"status past 32 bits", "ES 4294967344", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"negative status keeps its low 8 bits", "ES -208", -1, -2, {1, 2, 3, 4}, 5, 0x30},
      {"plus sign", "RA +7 +8", -1, -2, {7, 8, 3, 4}, 5, 0x10},
      {"sign alone", "RA - 7", -1, -2, {1, 2, 3, 4}, 5, 0x10},
      {"numbers run together by a sign", "RP 10-20", 10, -20, {1, 2, 3, 4}, 5, 0x10},
  };
  for (const auto& c : cases) {
    SetCurrent({-1, -2, {1, 2, 3, 4}, 5, 0x10, 0});
    EXPECT_EQ(HandleControllerReply(c.body), 1) << c.legend;
    const CurrentReading now = SnapshotCurrent();
    EXPECT_EQ(now.latitude, c.latitude) << c.legend;
    EXPECT_EQ(now.longitude, c.longitude) << c.legend;
    for (int i = 0; i < 4; ++i) EXPECT_EQ(now.reading[i], c.reading[i]) << c.legend << ", channel " << i + 1;
    EXPECT_EQ(now.inputNumber, c.inputNumber) << c.legend;
    EXPECT_EQ(now.gpsStatus, c.gpsStatus) << c.legend;
  }

  // 4294967296 is past 32 bits, so it and the 1 after it count as missing and print as 0. The
  // signed extremes print unchanged.
  const struct {
    const char* body;
    const char* status;
  } versions[] = {
      {"VI 2 4294967296 1", "Controller firmware version: v2.0.0"},
      {"VI -2147483648 2147483647 0", "Controller firmware version: v-2147483648.2147483647.0"},
  };
  for (const auto& c : versions) {
    shell.Forget();
    HandleControllerReply(c.body);
    EXPECT_EQ(shell.Status(), Texts{c.status}) << c.body;
  }
}

// The text after the keyword goes to the status line as it stands, "%s" included. Missing VI
// numbers print as 0.
TEST_F(ReplyHandlerTest, TextRepliesGoToTheStatusLine) {
  const struct {
    const char* body;
    const char* status;
  } cases[] = {
      {"ST Ready", "Controller: Ready"},
      {"ST 50% done %s", "Controller: 50% done %s"},
      {"ST", "Controller: "},
      {"st lower", "Controller: lower"},
      {"DB adc=12", "Controller debug: adc=12"},
      {"DB", "Controller debug: "},
      {"VI 2 3 1", "Controller firmware version: v2.3.1"},
      {"VI 2 3", "Controller firmware version: v2.3.0"},
      {"VI 2", "Controller firmware version: v2.0.0"},
      {"VI", "Controller firmware version: v0.0.0"},
      {"VI -1 300 7", "Controller firmware version: v-1.300.7"},
  };
  for (const auto& c : cases) {
    shell.Forget();
    EXPECT_EQ(HandleControllerReply(c.body), 1) << c.body;
    EXPECT_EQ(shell.Status(), Texts{c.status}) << c.body;
  }
}

// The second number is shown in hex as the code, 49152 = 0xC000. With the GPS dialog open, the
// failures also go to a message box.
TEST_F(ReplyHandlerTest, SelfTestReplyIsReported) {
  gLink.gpsDialogOpen = true;
  EXPECT_EQ(HandleControllerReply("ET 8 49152"), 1);
  EXPECT_EQ(shell.Status(), Texts{"GPS self test failed (Code 0xC000)"});
  const auto boxes = shell.Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, "GPS self test failure(s):\n\nAntenna short\n");
}

// Both letters of the keyword match in either case, and nothing else counts: "OP 1" and "KB"
// return 0. A recognised reply sets silence to 12 and, because silence was 0, reports the return.
// An unrecognised reply leaves silence, status and repaints untouched, and a null body returns 0.
TEST_F(ReplyHandlerTest, OnlyRecognisedKeywordsCountAsCommunication) {
  const struct {
    const char* body;
    int result;
  } cases[] = {
      {"KA", 1},   {"ka", 1}, {"kA", 1}, {"NA", 1}, {"RA 1", 1}, {"ST x", 1}, {"ES", 1},
      {"XX 1", 0}, {"K", 0},  {"", 0},   {"AK", 0}, {"OP 1", 0}, {"R", 0},    {"KB", 0},
  };
  for (const auto& c : cases) {
    gLink.silence = 0;
    shell.Forget();
    EXPECT_EQ(HandleControllerReply(c.body), c.result) << '"' << c.body << '"';
    if (c.result == 1) {
      EXPECT_EQ(gLink.silence.load(), 12) << c.body;
      EXPECT_EQ(shell.LastStatus(), "Communication from controller returned") << c.body;
    } else {
      EXPECT_EQ(gLink.silence.load(), 0) << c.body;
      EXPECT_TRUE(shell.Status().empty()) << c.body;
      EXPECT_TRUE(shell.Repaints().empty()) << c.body;
    }
  }
  EXPECT_EQ(HandleControllerReply(nullptr), 0);
}

// A silence of 3 is not yet silence, so no return text is posted. At 0 the return text follows the
// reply's own text.
TEST_F(ReplyHandlerTest, ReturnIsReportedOnlyAfterSilence) {
  gLink.silence = 3;
  HandleControllerReply("KA");
  EXPECT_EQ(gLink.silence.load(), 12);
  EXPECT_TRUE(shell.Status().empty());

  gLink.silence = 0;
  HandleControllerReply("VI 1 2 3");
  EXPECT_EQ(shell.Status(),
            (Texts{"Controller firmware version: v1.2.3", "Communication from controller returned"}));
}

// Records, for every call that reaches the window system, whether another thread could
// take the reading lock at that moment: the user-interface thread must never wait on a
// reader that holds it.
class LockProbeShell final : public NullShell {
 public:
  // Total shell calls made through the probe.
  int calls = 0;
  // Calls during which another thread could not take the reading lock.
  int callsUnderLock = 0;

  void SetStatusText(int, const std::string&) override { Probe(); }
  void PostMessage(Owner, const std::string&, Icon) override { Probe(); }
  void RequestRepaint(View, Area, bool) override { Probe(); }

 private:
  // The try_lock runs on a separate thread and get() waits for its answer. A held lock is seen
  // whichever thread holds it, including this one, where a try_lock on the same thread would not
  // be a valid test.
  void Probe() {
    ++calls;
    const bool free = std::async(std::launch::async, [] {
                        if (!gReading.lock.try_lock()) return false;
                        gReading.lock.unlock();
                        return true;
                      }).get();
    if (!free) ++callsUnderLock;
  }
};

// The open editor, the open dialog and the state bits make every reply below reach the shell. More
// than 20 calls shows the probe really ran, and the real shell is put back before the checks.
TEST_F(ReplyHandlerTest, WindowSystemIsReachedOnlyWithTheReadingLockReleased) {
  LockProbeShell probe;
  InstallShell(&probe);
  gLink.calEditorOpen = true;
  gLink.gpsDialogOpen = true;
  SetState(STATE_PLOT_CURRENT_POSITION | STATE_AVERAGING | STATE_RECORDING);
  for (const char* body : {"RA 1 2 3 4 5", "RP 1 2", "ES 61", "ET 8 49152", "ET 6 0", "VI 1 2 3", "ST ok"}) {
    gLink.silence = 0;
    HandleControllerReply(body);
  }
  InstallShell(&shell);
  EXPECT_GT(probe.calls, 20);
  EXPECT_EQ(probe.callsUnderLock, 0);
}

// This fixture opens no port, so the resend request cannot be answered, yet it still returns 1 and
// sets silence to 12.
TEST_F(ReplyHandlerTest, ResendRequestWithoutPortStillCountsAsCommunication) {
  gLink.silence = 0;
  EXPECT_EQ(HandleControllerReply("NA"), 1);
  EXPECT_EQ(gLink.silence.load(), 12);
}

}  // namespace
}  // namespace orvane
