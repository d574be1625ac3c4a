/*
 * Exercises how records enter and leave the store. While averaging and recording, PushHistory
 * collects readings and positions. AppendRecord stores one record from the mean of those
 * histories, from the live values or from the manual ones; it stamps the time and flags, reports
 * whether the store became or already was full, and empties the histories. StoreRecord adds status
 * text, a stop at capacity, view repaints and listing scroll, while DeleteRecord and
 * CompactRecords remove records and shift or drop tags so each still names its record. Helpers
 * that touch gReading.current hold gReading.lock.
 */
#include <gtest/gtest.h>

#include "app/recording_engine.h"
#include "base/clock.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/text_tags.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

class RecordStoreTest : public test::CoreTest {
 protected:
  // Sets all four channels and pushes them as one reply; the push counts only while averaging and
  // recording are both on.
  void SetReading(uint8_t r1, uint8_t r2 = 0, uint8_t r3 = 0, uint8_t r4 = 0) {
    std::lock_guard guard(gReading.lock);
    gReading.current.reading[0] = r1;
    gReading.current.reading[1] = r2;
    gReading.current.reading[2] = r3;
    gReading.current.reading[3] = r4;
    PushHistory(HistoryPush::Readings);
  }
  void SetPosition(int32_t latitude, int32_t longitude) {
    std::lock_guard guard(gReading.lock);
    gReading.current.latitude = latitude;
    gReading.current.longitude = longitude;
    PushHistory(HistoryPush::Position);
  }
  // Both bits are set, because either alone leaves PushHistory refusing.
  void StartAveraging() { SetState(STATE_AVERAGING | STATE_RECORDING); }
  // A record whose every field tells which one it is.
  void PutRecord(int i, int mark) {
    gSurvey.records.time[i] = 1000 + mark;
    gSurvey.records.latitude[i] = -mark;
    gSurvey.records.longitude[i] = 2 * mark;
    for (int c = 0; c < kChannels; ++c) gSurvey.records.reading[c][i] = static_cast<uint8_t>(mark + c);
    gSurvey.records.flags[i] = static_cast<uint8_t>(mark);
    gSurvey.records.inputNumber[i] = static_cast<uint8_t>(mark + 50);
  }
  void ExpectRecord(int i, int mark) {
    EXPECT_EQ(gSurvey.records.time[i], 1000u + mark) << "record " << i;
    EXPECT_EQ(gSurvey.records.latitude[i], -mark);
    EXPECT_EQ(gSurvey.records.longitude[i], 2 * mark);
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(gSurvey.records.reading[c][i], mark + c);
    EXPECT_EQ(gSurvey.records.flags[i], mark);
    EXPECT_EQ(gSurvey.records.inputNumber[i], mark + 50);
  }
};

// Up to three of the newest replies are averaged with integer division. 10, 11 and 13 sum to 34,
// and a third of that is 11; 10 and 13 give 23, halved to 11; with four replies the 200 drops out.
// The current reading, set without a push, counts only when no reply came.
TEST_F(RecordStoreTest, AveragesTheReadingsThatArrivedSinceTheLastRecord) {
  struct Case {
    const char* legend;
    std::vector<uint8_t> replies;
    uint8_t current;
    uint8_t expected;
  } cases[] = {
      {"three replies: integer third of the sum", {10, 11, 13}, 13, 11},
      {"two replies: half the sum, shifted", {10, 13}, 13, 11},
      {"one reply: that reply", {7}, 7, 7},
      {"four replies: the newest three", {200, 10, 11, 13}, 13, 11},
      {"no reply: the current reading", {}, 42, 42},
  };
  for (const Case& c : cases) {
    // Clears the replies of the previous case so each mean uses only its own.
    ResetHistories();
    StartAveraging();
    for (uint8_t r : c.replies) SetReading(r);
    {
      std::lock_guard guard(gReading.lock);
      gReading.current.reading[0] = c.current;
    }
    const int n = gSurvey.records.count;
    AppendRecord(RecordSource::Live);
    EXPECT_EQ(gSurvey.records.reading[0][n], c.expected) << c.legend;
  }
}

// -7 and -4 sum to -11, and halving toward zero gives -5 rather than the -6 of flooring. Three
// positions of 2000000000 sum beyond int32, yet the mean comes back as 2000000000, so the sum does
// not wrap.
TEST_F(RecordStoreTest, AveragesPositionsRoundingTowardZero) {
  StartAveraging();
  SetPosition(-7, 100);
  SetPosition(-4, 201);
  AppendRecord(RecordSource::Live);
  EXPECT_EQ(gSurvey.records.latitude[0], -5);  // -11 / 2
  EXPECT_EQ(gSurvey.records.longitude[0], 150);

  SetPosition(2000000000, 2000000000);  // sums that overflow 32 bits
  SetPosition(2000000000, 2000000000);
  SetPosition(2000000000, 2000000000);
  AppendRecord(RecordSource::Live);
  EXPECT_EQ(gSurvey.records.latitude[1], 2000000000);

  // The histories restart after every record: with no reply, the live position.
  AppendRecord(RecordSource::Live);
  // The previous append emptied the history, so this one has no reply and takes the live position
  // last set.
  EXPECT_EQ(gSurvey.records.latitude[2], 2000000000);
  EXPECT_EQ(gReading.history.positionCount, 0);
}

// The lock is held throughout because PushHistory is called directly. SetState adds bits: after
// the second call averaging is still on, so the push succeeds and one reply is counted.
TEST_F(RecordStoreTest, HistoriesAreOnlyPushedWhileAveragingAndRecording) {
  std::lock_guard guard(gReading.lock);
  EXPECT_FALSE(PushHistory(HistoryPush::Readings));
  SetState(STATE_AVERAGING);
  EXPECT_FALSE(PushHistory(HistoryPush::Readings));
  SetState(STATE_RECORDING);
  EXPECT_TRUE(PushHistory(HistoryPush::Readings));
  EXPECT_EQ(gReading.history.readingCount, 1);
}

// Fix status 0x10 or 0x20 gives bit 0x04, 0x14 adds 0x20, freshness gives 0x10 and a selected
// input gives 0x08; 0x09 sets nothing. The everything row sums to 0x3C, and a manual record also
// takes these bits from the live status.
TEST_F(RecordStoreTest, FlagsAreThoseOfTheMomentOfAppending) {
  struct Case {
    const char* legend;
    uint8_t gpsStatus;
    int32_t freshness;
    uint8_t input;
    RecordSource source;
    uint8_t flags;  // the bits as the data file holds them
  } cases[] = {
      {"nothing known", 0x00, 0, 0, RecordSource::Live, 0x00},
      {"fix (0x10)", 0x10, 0, 0, RecordSource::Live, 0x04},
      {"fix (0x20)", 0x20, 0, 0, RecordSource::Live, 0x04},
      {"acquiring only", 0x09, 0, 0, RecordSource::Live, 0x00},
      {"differential fix", 0x14, 0, 0, RecordSource::Live, 0x24},
      {"fresh data", 0x00, 3, 0, RecordSource::Live, 0x10},
      {"input selected", 0x00, 0, 3, RecordSource::Live, 0x08},
      {"everything at once", 0x34, 1, 9, RecordSource::Live, 0x3C},
      {"manual reading with a fix and input 3", 0x10, 0, 3, RecordSource::Manual, 0x0C},
  };
  for (const Case& c : cases) {
    {
      std::lock_guard guard(gReading.lock);
      gReading.current.gpsStatus = c.gpsStatus;
      gReading.current.freshness = c.freshness;
      gReading.current.inputNumber = c.input;
    }
    const int n = gSurvey.records.count;
    EXPECT_EQ(AppendRecord(c.source), AppendResult::Stored) << c.legend;
    EXPECT_EQ(gSurvey.records.flags[n], c.flags) << c.legend;
    EXPECT_EQ(gSurvey.records.inputNumber[n], c.input) << c.legend;
  }
}

// Position and readings come from gReading.manual, not from the 99s put in the live reading. The
// time is read from the clock during the append, and the store is marked changed.
TEST_F(RecordStoreTest, ManualReadingTakesTheTypedValuesAndTheTime) {
  gReading.manual = {3600000, -1800000, {1, 2, 3, 4}};
  {
    std::lock_guard guard(gReading.lock);
    gReading.current.latitude = 99;
    gReading.current.reading[0] = 99;
  }
  const uint32_t before = CurrentTime();
  AppendRecord(RecordSource::Manual);
  EXPECT_EQ(gSurvey.records.latitude[0], 3600000);
  EXPECT_EQ(gSurvey.records.longitude[0], -1800000);
  for (int c = 0; c < kChannels; ++c) EXPECT_EQ(gSurvey.records.reading[c][0], c + 1);
  EXPECT_GE(gSurvey.records.time[0], before);
  EXPECT_LE(gSurvey.records.time[0], CurrentTime());
  EXPECT_TRUE(TestState(STATE_CHANGED));
}

// With 15999 records stored, the append that reaches 16000 reports Filled. The next one reports
// AlreadyFull, writes nothing and so leaves the planted 77, and shows no box.
TEST_F(RecordStoreTest, TheSixteenThousandthAppendFillsTheStore) {
  gSurvey.records.count = kStoreCapacity - 1;
  EXPECT_EQ(AppendRecord(RecordSource::Live), AppendResult::Filled);
  EXPECT_EQ(gSurvey.records.count, 16000);

  gSurvey.records.time[kStoreCapacity - 1] = 77;
  EXPECT_EQ(AppendRecord(RecordSource::Live), AppendResult::AlreadyFull);
  EXPECT_EQ(gSurvey.records.count, 16000);
  EXPECT_EQ(gSurvey.records.time[kStoreCapacity - 1], 77u) << "nothing is stored in a full store";
  EXPECT_TRUE(shell.Messages().empty()) << "saying so is the caller's";
}

// When the last slot fills, StoreRecord returns false, clears recording, shows the buffer-full,
// recording-stopped and Idle status texts and one exclamation box. A further call on the full
// store returns false again and shows a second box.
TEST_F(RecordStoreTest, StoringTheLastRecordStopsRecordingAndSaysSo) {
  gSurvey.records.count = kStoreCapacity - 1;
  SetState(STATE_RECORDING);
  EXPECT_FALSE(StoreRecord(RecordSource::Live));
  EXPECT_EQ(gSurvey.records.count, 16000);
  EXPECT_FALSE(TestState(STATE_RECORDING));
  EXPECT_TRUE(shell.SawStatus("Data buffer full\n"));
  EXPECT_TRUE(shell.SawStatus("Recording stopped"));
  EXPECT_EQ(shell.LastStatus(1), "Idle");
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Data Buffer full");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);

  EXPECT_FALSE(StoreRecord(RecordSource::Live));
  EXPECT_EQ(gSurvey.records.count, 16000);
  EXPECT_EQ(shell.Messages().size(), 2u);
}

// The first record repaints and erases the whole plot, and a later one repaints the plot map
// without erasing; the chart is repainted as well.
TEST_F(RecordStoreTest, StoringARecordAsksTheViewsToRepaint) {
  StoreRecord(RecordSource::Live);
  StoreRecord(RecordSource::Live);
  bool wholePlot = false, plotMap = false, chart = false;
  for (const auto& r : shell.Repaints()) {
    wholePlot |= r.view == View::Plot && r.area == Area::Whole && r.erase;
    plotMap |= r.view == View::Plot && r.area == Area::PlotMap && !r.erase;
    chart |= r.view == View::Chart;
  }
  EXPECT_TRUE(wholePlot) << "the first record repaints the whole plot";
  EXPECT_TRUE(plotMap) << "later records repaint the map";
  EXPECT_TRUE(chart);
}

// With 20 records and 10 lines to a page, the 21st record moves the top to 21 - 10 + 1 = 12. A
// listing scrolled to the top stays where it is.
TEST_F(RecordStoreTest, ListingFollowsTheNewestRecordOnlyWhenTheEndWasInView) {
  gViews.listing.pageLines = 10;
  gSurvey.records.count = 20;
  gViews.listing.topIndex = 20 - 10 + 1;  // the last page
  StoreRecord(RecordSource::Live);
  EXPECT_EQ(gViews.listing.topIndex, 12);

  gViews.listing.topIndex = 0;
  StoreRecord(RecordSource::Live);
  EXPECT_EQ(gViews.listing.topIndex, 0);
}

// Deleting row 0 moves rows 1 and 2 down one place with all their columns, drops the tag on row 0
// and lowers the other tags by one. The bridge tag, on row 2, moves to slot 0 and names row 1. An
// index past the count changes nothing.
TEST_F(RecordStoreTest, DeletingMovesEveryFieldAndRenumbersTags) {
  for (int i = 0; i < 3; ++i) PutRecord(i, i + 1);
  gSurvey.records.count = 3;
  gSurvey.tags.count = 3;
  gSurvey.tags.recordIndex[0] = 0;
  gSurvey.tags.recordIndex[1] = 2;
  gSurvey.tags.recordIndex[2] = 1;
  std::snprintf(gSurvey.tags.text[1], kTagTextSize, "bridge");

  DeleteRecord(0);
  ASSERT_EQ(gSurvey.records.count, 2);
  ExpectRecord(0, 2);
  ExpectRecord(1, 3);
  ASSERT_EQ(gSurvey.tags.count, 2);
  EXPECT_EQ(gSurvey.tags.recordIndex[0], 1);
  EXPECT_STREQ(gSurvey.tags.text[0], "bridge");
  EXPECT_EQ(gSurvey.tags.recordIndex[1], 0);
  EXPECT_TRUE(TestState(STATE_CHANGED));

  DeleteRecord(5);  // not a record: nothing happens
  EXPECT_EQ(gSurvey.records.count, 2);
}

// The predicate gets original indices and keeps 0, 2, 4 and 5, which become rows 0 to 3 in order.
// The tag on row 1 is dropped, 4 becomes 2 and 5 becomes 3, and the kept count is returned.
TEST_F(RecordStoreTest, CompactionKeepsRecordsInOrderWithTheirTags) {
  for (int i = 0; i < 6; ++i) PutRecord(i, i + 1);
  gSurvey.records.count = 6;
  gSurvey.tags.count = 3;
  gSurvey.tags.recordIndex[0] = 1;  // removed with its record
  gSurvey.tags.recordIndex[1] = 4;
  gSurvey.tags.recordIndex[2] = 5;

  const int kept = CompactRecords([](int i) { return i % 2 == 0 || i == 5; });  // keep 0, 2, 4, 5
  ASSERT_EQ(kept, 4);
  EXPECT_EQ(gSurvey.records.count, 4);
  ExpectRecord(0, 1);
  ExpectRecord(1, 3);
  ExpectRecord(2, 5);
  ExpectRecord(3, 6);
  ASSERT_EQ(gSurvey.tags.count, 2);
  EXPECT_EQ(gSurvey.tags.recordIndex[0], 2);
  EXPECT_EQ(gSurvey.tags.recordIndex[1], 3);
}

}  // namespace
}  // namespace orvane
