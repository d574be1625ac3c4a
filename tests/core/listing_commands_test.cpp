// The Listing's pop-up commands and the requests other parts make of it: which click a
// record command accepts, what Delete Record removes and renumbers, the statistics box,
// the location marks and scrolling to a record.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <string>

#include "base/state_word.h"
#include "data/calibration.h"
#include "data/survey.h"
#include "exports/statistics_text.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/listing_commands.h"
#include "views/view_state.h"

namespace orvane {
namespace {

using test::AddTag;

class ListingCommandsTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // -1 means no record is marked; every test starts with the plot and the chart unmarked, which
    // the location test relies on after Hide.
    gViews.plot.markedRecord = -1;
    gViews.chart.markedRecord = -1;
  }

  // Records whose every field tells which one they are.
  void FillRecords(int count) {
    RecordStore& store = gSurvey.records;
    for (int i = 0; i < count; ++i) {
      // Record i gets time 1000+i, latitude 10i, longitude -10i, reading i+c on channel c, flags i
      // and input number 50+i, so after a delete each field shows which old record now sits at an
      // index.
      store.time[i] = 1000 + i;
      store.latitude[i] = 10 * i;
      store.longitude[i] = -10 * i;
      for (int c = 0; c < kChannels; ++c) store.reading[c][i] = static_cast<uint8_t>(i + c);
      store.flags[i] = static_cast<uint8_t>(i);
      store.inputNumber[i] = static_cast<uint8_t>(50 + i);
    }
    // The count is set only after the arrays are filled; the commands look at records 0 to
    // count-1.
    store.count = count;
  }

  // Pins the local time zone to UTC for the fixture's lifetime, so the start time in the
  // statistics box is a fixed string.
  test::LocalTimeZone utc{"UTC"};
};

TEST_F(ListingCommandsTest, RecordCommandsOnlyForARecordThatExists) {
  FillRecords(5);
  struct Case {
    int clicked;
    bool allowed;
  } cases[] = {{-2, false}, {-1, false}, {0, true}, {4, true}, {5, false}, {16000, false}};
  for (const Case& c : cases) EXPECT_EQ(ListingRecordCommandAllowed(c.clicked), c.allowed) << c.clicked;
  // With no records even index 0 is refused.
  gSurvey.records.count = 0;
  EXPECT_FALSE(ListingRecordCommandAllowed(0));
}

TEST_F(ListingCommandsTest, DeleteRecordRemovesTheClickedRecordAndItsTags) {
  FillRecords(5);
  AddTag(1, "bridge");
  AddTag(3, "mast");
  AddTag(3, "gate");
  AddTag(4, "church");
  // Removing record 3 moves record 4 down to index 3, so the store keeps old records 0, 1, 2 and 4
  // in that order.
  ListingDeleteRecord(3);

  const RecordStore& store = gSurvey.records;
  ASSERT_EQ(store.count, 4);
  const int kept[] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i) {
    const int was = kept[i];
    EXPECT_EQ(store.time[i], 1000u + was) << i;
    EXPECT_EQ(store.latitude[i], 10 * was) << i;
    EXPECT_EQ(store.longitude[i], -10 * was) << i;
    // FillRecords puts i+3 on channel 3, so this checks a reading array moved with the rest.
    EXPECT_EQ(store.reading[3][i], was + 3) << i;
    EXPECT_EQ(store.flags[i], was) << i;
    EXPECT_EQ(store.inputNumber[i], 50 + was) << i;
  }
  // The deleted record's two tags go; the later record's tag follows it down.
  const TextTags& tags = gSurvey.tags;
  ASSERT_EQ(tags.count, 2);
  EXPECT_EQ(tags.recordIndex[0], 1);
  EXPECT_STREQ(tags.text[0], "bridge");
  EXPECT_EQ(tags.recordIndex[1], 3);
  EXPECT_STREQ(tags.text[1], "church");

  EXPECT_TRUE(TestState(STATE_CHANGED));
  EXPECT_TRUE(shell.SawStatus("Delete record"));
  // The tags display is rebuilt exactly once per delete.
  EXPECT_EQ(shell.TagsRebuilds(), 1);
  const std::vector<test::RepaintCall> repaints = shell.Repaints();
  // Listing rows first, then the plot map, then the chart; the chart's area and erase flag are not
  // checked here.
  ASSERT_EQ(repaints.size(), 3u);
  EXPECT_EQ(repaints[0].view, View::Listing);
  EXPECT_EQ(repaints[0].area, Area::ListingRows);
  EXPECT_TRUE(repaints[0].erase);
  EXPECT_EQ(repaints[1].view, View::Plot);
  EXPECT_EQ(repaints[1].area, Area::PlotMap);
  EXPECT_TRUE(repaints[1].erase);
  EXPECT_EQ(repaints[2].view, View::Chart);
  // The busy pointer is turned on first and off last, around the whole delete.
  const std::vector<bool> busy = shell.BusyPointer();
  ASSERT_FALSE(busy.empty());
  EXPECT_TRUE(busy.front());
  EXPECT_FALSE(busy.back());
}

TEST_F(ListingCommandsTest, DeleteRecordOutsideTheRecordsChangesNothing) {
  // A click above the rows, on the header, the footer or below the last record gives no
  // record; none of them may remove or renumber anything.
  for (int clicked : {-1, 5, 99}) {
    // Each round refills the store and tags, so a delete that wrongly went through in one round
    // cannot hide another round's result.
    FillRecords(5);
    gSurvey.tags.count = 0;
    AddTag(0, "first");
    AddTag(4, "last");
    // Cleared state and a forgotten shell mean any change or status seen afterwards comes from
    // this one call.
    ClearState(STATE_CHANGED);
    shell.Forget();
    ListingDeleteRecord(clicked);
    EXPECT_EQ(gSurvey.records.count, 5) << clicked;
    EXPECT_EQ(gSurvey.tags.count, 2) << clicked;
    // The last tag still points at record 4, so nothing was renumbered.
    EXPECT_EQ(gSurvey.tags.recordIndex[1], 4) << clicked;
    EXPECT_FALSE(TestState(STATE_CHANGED)) << clicked;
    EXPECT_TRUE(shell.Status().empty()) << clicked;
    EXPECT_TRUE(shell.Repaints().empty()) << clicked;
  }
}

TEST_F(ListingCommandsTest, FilterRecordsNeedsRecords) {
  // With no records the filter is refused without a status line.
  EXPECT_FALSE(ListingBeginFilter());
  EXPECT_TRUE(shell.Status().empty());
  FillRecords(2);
  EXPECT_TRUE(ListingBeginFilter());
  // Beginning a filter only reports its status: no repaint and the survey is not marked changed.
  EXPECT_EQ(shell.LastStatus(), "Filter records");
  EXPECT_TRUE(shell.Repaints().empty());
  EXPECT_FALSE(TestState(STATE_CHANGED));
}

TEST_F(ListingCommandsTest, StatisticsOfAFileRecordedByTime) {
  FillRecords(3);
  AddTag(0, "a");
  AddTag(2, "b");
  // Only the part after the last slash appears on the Data Filename line.
  SetDataFileName("/home/ann/surveys/North.DAT");
  RecordingHeader& header = gSurvey.header;
  // 50'607 seconds is 14 h (50'400 s) plus 207 s, i.e. 3 min 27 s, so in UTC the line reads
  // 14:03:27 on the first day of 1970.
  header.startTime = 50'607;
  // Distance mode 0 means the interval is by time, so seconds are shown and intervalMeters is
  // ignored.
  header.distanceMode = 0;
  header.intervalSeconds = 5;
  header.intervalMeters = 40;
  std::strcpy(header.calFile[0], "/cal/a.cal");
  // An empty calibration name leaves the Ch2 line with nothing after its tab.
  header.calFile[1][0] = '\0';
  // Without STATE_SHOW_PATH only the file names of calibration files appear, whatever folder they
  // came from.
  std::strcpy(header.calFile[2], "/opt/orvane/Default.cal");
  std::strcpy(header.calFile[3], "b.cal");

  ShowStatisticsBox();
  EXPECT_EQ(shell.LastStatus(), "Show listing stats");
  const std::vector<test::MessageCall> boxes = shell.Messages();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].icon, Icon::Information);
  EXPECT_EQ(boxes[0].buttons, Buttons::Ok);
  // The lines of the file and the recording as they always were, then the channel figures.
  const std::string lines =
      "Data Filename\t\tNorth.DAT\n\n"
      "Recording started\t\tThu Jan  1 14:03:27 1970\n\n"
      "Recording interval\t\t5 Sec\n\n"
      "Records\t\t\t3 out of 16000\n\n"
      "Calibration files\tCh1\ta.cal\n"
      "\t\tCh2\t\n"
      "\t\tCh3\tDefault.cal\n"
      "\t\tCh4\tb.cal\n\n"
      "Text tags\t\t\t2\n\n";
  // The box holds the listing's own lines followed by the statistics text computed from the same
  // survey and power break.
  EXPECT_EQ(
      boxes[0].text,
      lines + StatisticsText(gSurvey, ComputeSurveyStatistics(gSurvey, gCal, gViews.plotStyle.powerBreak),
                             gViews.plotStyle.powerBreak));
}

TEST_F(ListingCommandsTest, StatisticsWithoutAFileByDistanceWithLongPathsShown) {
  FillRecords(1);
  // Setting the count to the store's capacity gives "16000 out of 16000".
  gSurvey.records.count = kStoreCapacity;
  SetState(STATE_SHOW_PATH);
  RecordingHeader& header = gSurvey.header;
  // A start time of 0 leaves the Recording started line with no value, as the unset data file
  // leaves Data Filename bare.
  header.startTime = 0;
  header.distanceMode = 1;
  header.intervalMeters = 25;
  // Paths far longer than a line of the box ever held: shown whole.
  const std::string folder = "/" + std::string(240, 'f') + "/";
  const std::string paths[kChannels] = {folder + "one.cal", folder + "two.cal", folder + "three.cal",
                                        folder + "four.cal"};
  for (int c = 0; c < kChannels; ++c) std::strcpy(header.calFile[c], paths[c].c_str());

  // ListingStatisticsText returns just the listing lines, without the channel figures.
  EXPECT_EQ(ListingStatisticsText(gSurvey),
            "Data Filename\n\n"
            "Recording started\n\n"
            "Recording interval\t\t25 Meters\n\n"
            "Records\t\t\t16000 out of 16000\n\n"
            "Calibration files\tCh1\t" +
                paths[0] + "\n\t\tCh2\t" + paths[1] + "\n\t\tCh3\t" + paths[2] + "\n\t\tCh4\t" + paths[3] +
                "\n\nText tags\t\t\t0\n\n");
}

TEST_F(ListingCommandsTest, ShowAndHideLocationMarkThePlotAndTheChart) {
  FillRecords(5);
  // Showing a location marks the same record in both views and repaints the chart then the plot,
  // each whole and erased.
  ListingShowLocation(3);
  EXPECT_EQ(gViews.plot.markedRecord, 3);
  EXPECT_EQ(gViews.chart.markedRecord, 3);
  const std::vector<test::RepaintCall> repaints = shell.Repaints();
  ASSERT_EQ(repaints.size(), 2u);
  EXPECT_EQ(repaints[0].view, View::Chart);
  EXPECT_EQ(repaints[1].view, View::Plot);
  for (const test::RepaintCall& r : repaints) {
    EXPECT_EQ(r.area, Area::Whole);
    EXPECT_TRUE(r.erase);
  }

  // A click on no record leaves the earlier mark in place.
  ListingShowLocation(-1);  // a click on no record
  EXPECT_EQ(gViews.plot.markedRecord, 3);

  // Hiding puts both marks back to -1.
  ListingHideLocation();
  EXPECT_EQ(gViews.plot.markedRecord, -1);
  EXPECT_EQ(gViews.chart.markedRecord, -1);

  // With no record left, Hide changes nothing.
  ListingShowLocation(1);
  // With the count at 0, Hide leaves both marks on record 1.
  gSurvey.records.count = 0;
  ListingHideLocation();
  EXPECT_EQ(gViews.plot.markedRecord, 1);
  EXPECT_EQ(gViews.chart.markedRecord, 1);
}

TEST_F(ListingCommandsTest, ShowRecordScrollsToARecordThatExists) {
  FillRecords(10);
  gViews.listing.topIndex = 2;
  // An index outside 0 to count-1 returns 0; scroll 0 returns 1 without moving; an index already
  // at the top returns 1 with no repaint; otherwise the top line becomes the index and one repaint
  // follows, even for the last record.
  struct Case {
    const char* legend;
    int index;
    int scroll;
    int result;
    int top;
    bool repaint;
  } cases[] = {
      {"past the last record", 10, 1, 0, 2, false},
      {"below 0", -1, 1, 0, 2, false},
      {"without scrolling", 6, 0, 1, 2, false},
      {"already on the first line", 2, 1, 1, 2, false},
      {"scrolled to", 6, 1, 1, 6, true},
      {"the last record", 9, 1, 1, 9, true},
  };
  for (const Case& c : cases) {
    gViews.listing.topIndex = 2;
    shell.Forget();
    EXPECT_EQ(ListingShowRecord(c.index, c.scroll), c.result) << c.legend;
    EXPECT_EQ(gViews.listing.topIndex, c.top) << c.legend;
    EXPECT_EQ(shell.Repaints().size(), c.repaint ? 1u : 0u) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
