#include <gtest/gtest.h>

#include "app/clock.h"
#include "app/text_tags.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/state_word.h"
#include "test_environment.h"
#include "views/listing_view.h"

namespace orvane {
namespace {

class RecordStoreTest : public test::CoreTest {
 protected:
  void SetReading(uint8_t r1, uint8_t r2 = 0, uint8_t r3 = 0, uint8_t r4 = 0) {
    std::lock_guard guard(gReadingLock);
    gCurrent.reading[0] = r1;
    gCurrent.reading[1] = r2;
    gCurrent.reading[2] = r3;
    gCurrent.reading[3] = r4;
    PushHistory(kPushReadings);
  }
  void SetPosition(int32_t latitude, int32_t longitude) {
    std::lock_guard guard(gReadingLock);
    gCurrent.latitude = latitude;
    gCurrent.longitude = longitude;
    PushHistory(kPushPosition);
  }
  void StartAveraging() { SetState(STATE_AVERAGING | STATE_RECORDING); }
  // A record whose every field tells which one it is.
  void PutRecord(int i, int mark) {
    gRecords.time[i] = 1000 + mark;
    gRecords.latitude[i] = -mark;
    gRecords.longitude[i] = 2 * mark;
    for (int c = 0; c < kChannels; ++c) gRecords.reading[c][i] = static_cast<uint8_t>(mark + c);
    gRecords.flags[i] = static_cast<uint8_t>(mark);
    gRecords.inputNumber[i] = static_cast<uint8_t>(mark + 50);
  }
  void ExpectRecord(int i, int mark) {
    EXPECT_EQ(gRecords.time[i], 1000u + mark) << "record " << i;
    EXPECT_EQ(gRecords.latitude[i], -mark);
    EXPECT_EQ(gRecords.longitude[i], 2 * mark);
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(gRecords.reading[c][i], mark + c);
    EXPECT_EQ(gRecords.flags[i], mark);
    EXPECT_EQ(gRecords.inputNumber[i], mark + 50);
  }
};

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
    ResetHistories();
    StartAveraging();
    for (uint8_t r : c.replies) SetReading(r);
    {
      std::lock_guard guard(gReadingLock);
      gCurrent.reading[0] = c.current;
    }
    const int n = gRecords.count;
    AppendRecord(1);
    EXPECT_EQ(gRecords.reading[0][n], c.expected) << c.legend;
  }
}

TEST_F(RecordStoreTest, AveragesPositionsRoundingTowardZero) {
  StartAveraging();
  SetPosition(-7, 100);
  SetPosition(-4, 201);
  AppendRecord(1);
  EXPECT_EQ(gRecords.latitude[0], -5);  // -11 / 2
  EXPECT_EQ(gRecords.longitude[0], 150);

  SetPosition(2000000000, 2000000000);  // sums that overflow 32 bits
  SetPosition(2000000000, 2000000000);
  SetPosition(2000000000, 2000000000);
  AppendRecord(1);
  EXPECT_EQ(gRecords.latitude[1], 2000000000);

  // The histories restart after every record: with no reply, the live position.
  AppendRecord(1);
  EXPECT_EQ(gRecords.latitude[2], 2000000000);
  EXPECT_EQ(gHistory.positionCount, 0);
}

TEST_F(RecordStoreTest, HistoriesAreOnlyPushedWhileAveragingAndRecording) {
  std::lock_guard guard(gReadingLock);
  EXPECT_EQ(PushHistory(kPushReadings), 0);
  SetState(STATE_AVERAGING);
  EXPECT_EQ(PushHistory(kPushReadings), 0);
  SetState(STATE_RECORDING);
  EXPECT_EQ(PushHistory(kPushReadings), 1);
  EXPECT_EQ(gHistory.readingCount, 1);
  EXPECT_EQ(AveragePosition(3, 1), 0);
}

TEST_F(RecordStoreTest, FlagsAreThoseOfTheMomentOfAppending) {
  struct Case {
    const char* legend;
    uint8_t gpsStatus;
    int32_t freshness;
    uint8_t input;
    int source;
    uint8_t flags;
  } cases[] = {
      {"nothing known", 0x00, 0, 0, 1, 0},
      {"fix (0x10)", 0x10, 0, 0, 1, REC_GPS_FIX},
      {"fix (0x20)", 0x20, 0, 0, 1, REC_GPS_FIX},
      {"acquiring only", 0x09, 0, 0, 1, 0},
      {"differential fix", 0x14, 0, 0, 1, REC_GPS_FIX | REC_GPS_DIFF},
      {"fresh data", 0x00, 3, 0, 1, REC_DATA_FRESH},
      {"input selected", 0x00, 0, 3, 1, REC_INPUT_NUMBER},
      {"manual reading with a fix and input 3", 0x10, 0, 3, kAppendManual, REC_GPS_FIX | REC_INPUT_NUMBER},
  };
  for (const Case& c : cases) {
    {
      std::lock_guard guard(gReadingLock);
      gCurrent.gpsStatus = c.gpsStatus;
      gCurrent.freshness = c.freshness;
      gCurrent.inputNumber = c.input;
    }
    const int n = gRecords.count;
    EXPECT_EQ(AppendRecord(c.source), 1) << c.legend;
    EXPECT_EQ(gRecords.flags[n], c.flags) << c.legend;
    EXPECT_EQ(gRecords.inputNumber[n], c.input) << c.legend;
  }
}

TEST_F(RecordStoreTest, ManualReadingTakesTheTypedValuesAndTheTime) {
  gManualReading = {3600000, -1800000, {1, 2, 3, 4}};
  {
    std::lock_guard guard(gReadingLock);
    gCurrent.latitude = 99;
    gCurrent.reading[0] = 99;
  }
  const uint32_t before = CurrentTime();
  AppendRecord(kAppendManual);
  EXPECT_EQ(gRecords.latitude[0], 3600000);
  EXPECT_EQ(gRecords.longitude[0], -1800000);
  for (int c = 0; c < kChannels; ++c) EXPECT_EQ(gRecords.reading[c][0], c + 1);
  EXPECT_GE(gRecords.time[0], before);
  EXPECT_LE(gRecords.time[0], CurrentTime());
  EXPECT_TRUE(TestState(STATE_CHANGED));
}

TEST_F(RecordStoreTest, TheSixteenThousandthAppendFillsTheStoreAndStopsRecording) {
  gRecords.count = kStoreCapacity - 1;
  SetState(STATE_RECORDING);
  EXPECT_EQ(AppendRecord(1), 0);
  EXPECT_EQ(gRecords.count, 16000);
  EXPECT_FALSE(TestState(STATE_RECORDING));
  EXPECT_TRUE(shell.SawStatus("Data buffer full\n"));
  EXPECT_TRUE(shell.SawStatus("Recording stopped"));
  EXPECT_EQ(shell.LastStatus(1), "Idle");
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Data Buffer full");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);

  gRecords.time[kStoreCapacity - 1] = 77;
  EXPECT_EQ(AppendRecord(1), 0);
  EXPECT_EQ(gRecords.count, 16000);
  EXPECT_EQ(gRecords.time[kStoreCapacity - 1], 77u);
  EXPECT_EQ(shell.Messages().size(), 2u);
}

TEST_F(RecordStoreTest, AppendingAsksTheViewsToRepaint) {
  AppendRecord(1);
  AppendRecord(1);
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

TEST_F(RecordStoreTest, ListingFollowsTheNewestRecordOnlyWhenTheEndWasInView) {
  gListingView.pageLines = 10;
  gRecords.count = 20;
  gListingView.topIndex = 20 - 10 + 1;  // the last page
  AppendRecord(1);
  EXPECT_EQ(gListingView.topIndex, 12);

  gListingView.topIndex = 0;
  AppendRecord(1);
  EXPECT_EQ(gListingView.topIndex, 0);
}

TEST_F(RecordStoreTest, DeletingMovesEveryFieldAndRenumbersTags) {
  for (int i = 0; i < 3; ++i) PutRecord(i, i + 1);
  gRecords.count = 3;
  gTags.count = 3;
  gTags.recordIndex[0] = 0;
  gTags.recordIndex[1] = 2;
  gTags.recordIndex[2] = 1;
  std::snprintf(gTags.text[1], kTagTextSize, "bridge");

  DeleteRecord(0);
  ASSERT_EQ(gRecords.count, 2);
  ExpectRecord(0, 2);
  ExpectRecord(1, 3);
  ASSERT_EQ(gTags.count, 2);
  EXPECT_EQ(gTags.recordIndex[0], 1);
  EXPECT_STREQ(gTags.text[0], "bridge");
  EXPECT_EQ(gTags.recordIndex[1], 0);
  EXPECT_TRUE(TestState(STATE_CHANGED));

  DeleteRecord(5);  // not a record: nothing happens
  EXPECT_EQ(gRecords.count, 2);
}

TEST_F(RecordStoreTest, CompactionKeepsRecordsInOrderWithTheirTags) {
  for (int i = 0; i < 6; ++i) PutRecord(i, i + 1);
  gRecords.count = 6;
  gTags.count = 3;
  gTags.recordIndex[0] = 1;  // removed with its record
  gTags.recordIndex[1] = 4;
  gTags.recordIndex[2] = 5;

  const int kept = CompactRecords([](int i) { return i % 2 == 0 || i == 5; });  // keep 0, 2, 4, 5
  ASSERT_EQ(kept, 4);
  EXPECT_EQ(gRecords.count, 4);
  ExpectRecord(0, 1);
  ExpectRecord(1, 3);
  ExpectRecord(2, 5);
  ExpectRecord(3, 6);
  ASSERT_EQ(gTags.count, 2);
  EXPECT_EQ(gTags.recordIndex[0], 2);
  EXPECT_EQ(gTags.recordIndex[1], 3);
}

}  // namespace
}  // namespace orvane
