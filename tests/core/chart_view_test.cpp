/*
 * Tests the chart view's stateful layer, which works on the globals gSurvey, gCal and
 * gViews.chart. BuildHistogram counts one channel of the record store. ChartBeginPaint fills a
 * ChartPaintPlan and leaves behind the axis and scales that ChartPointerMoved later reads.
 * ChartChooseChannel and ChartMarkRecord change what is shown. SetUp gives each test an identity
 * calibration on every channel and a graph 255 pixels wide and 100 high, so one raw step is one
 * pixel.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "data/calibration.h"
#include "data/survey.h"
#include "test_environment.h"
#include "views/view_marks.h"
#include "views/view_state.h"

namespace orvane {
namespace {

class ChartViewTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    gViews.chart = ChartView{0, -1, {}, {}, 0, {true, 0, 255, 0, 255}, {0, 0}, ""};
    gViews.format = {2, 1, 1};
    for (int c = 0; c < 4; ++c) {
      // Identity tables make a calibrated reading equal its raw value unless a test replaces
      // channel 2's table.
      for (int i = 0; i < 256; ++i) gCal[c].lookup[i] = static_cast<float>(i);
    }
    // Graph (45, 43, 300, 143): 255 pixels across, 100 down.
    ChartSetLayout({0, 0, 310, 180}, 40, 16, 16);
  }
  // Appends one record per value. Every channel is zeroed and the value goes into channel index 1;
  // the post-increment makes n the new record's index.
  void AddReadings(std::initializer_list<uint8_t> channel2) {
    for (uint8_t r : channel2) {
      const int n = gSurvey.records.count++;
      for (int c = 0; c < 4; ++c) gSurvey.records.reading[c][n] = 0;
      gSurvey.records.reading[1][n] = r;
    }
  }
};

// Returns 0 for an empty store or a channel outside 0..3, and 1 once it has counted. AddReadings
// leaves channel 0 at zero, so all three records land in hits[0].
TEST_F(ChartViewTest, HistogramOfAChannelOverTheStore) {
  EXPECT_EQ(BuildHistogram(0), 0);  // empty store
  AddReadings({7, 7, 9});
  EXPECT_EQ(BuildHistogram(4), 0);
  EXPECT_EQ(BuildHistogram(-1), 0);
  EXPECT_EQ(BuildHistogram(1), 1);
  EXPECT_EQ(gViews.chart.histogram.hits[7], 2);
  EXPECT_EQ(gViews.chart.histogram.hits[9], 1);
  EXPECT_EQ(gViews.chart.histogram.maxHits, 2);
  EXPECT_EQ(BuildHistogram(0), 1);
  EXPECT_EQ(gViews.chart.histogram.hits[0], 3);
}

// With lookup i / 2 the axis tops out at 127.5, and the hit label shows maxHits 2. Each hit is 50
// pixels, so one hit sits at 143 - 50 = 93. Horizontal is 255 / 127.5 = 2.
TEST_F(ChartViewTest, PaintPlanLabelsTheAxisEndsByTheReadingFormat) {
  ChartPaintPlan plan;
  ChartBeginPaint(plan);
  EXPECT_FALSE(plan.hasData);

  AddReadings({7, 7, 9});
  gViews.chart.channel = 1;
  gViews.chart.markedRecord = 2;
  for (int i = 0; i < 256; ++i) gCal[1].lookup[i] = i / 2.0f;
  ChartBeginPaint(plan);
  ASSERT_TRUE(plan.hasData);
  EXPECT_EQ(plan.labels[0].text, "0.0");
  EXPECT_EQ(plan.labels[1].text, "127.5");
  EXPECT_EQ(plan.labels[3].text, "2");
  EXPECT_EQ(plan.curve[7].y, 43);  // two hits: the top
  EXPECT_EQ(plan.curve[9].y, 93);  // one hit: half way
  ASSERT_TRUE(plan.mark);
  EXPECT_EQ(plan.markX, 54);  // reading 9 is 4.5 units, two pixels a unit

  // The raw-format end labels read 255 at the high end even when the calibrated maximum is first
  // reached at raw 200. A falling table puts 255 at the low end.
  gViews.format.decimalPlaces = -1;  // raw format: the raw readings at the ends
  ChartBeginPaint(plan);
  EXPECT_EQ(plan.labels[0].text, "0");
  EXPECT_EQ(plan.labels[1].text, "255");
  for (int i = 0; i < 256; ++i) gCal[1].lookup[i] = std::min(i, 200) / 2.0f;  // flat from 200
  ChartBeginPaint(plan);
  EXPECT_EQ(plan.labels[1].text, "255");
  for (int i = 0; i < 256; ++i) gCal[1].lookup[i] = std::max(200 - i, 0) / 2.0f;  // falling
  ChartBeginPaint(plan);
  EXPECT_EQ(plan.labels[0].text + " " + plan.labels[1].text, "255 0");

  gViews.format.decimalPlaces = 1;
  for (int i = 0; i < 256; ++i) gCal[1].lookup[i] = 3.0f;  // flat: the raw axis
  ChartBeginPaint(plan);
  EXPECT_EQ(plan.labels[0].text, "0");
  EXPECT_EQ(plan.labels[1].text, "255");
  // On the raw axis, raw 9 maps to 45 + 9 = 54, the same pixel the halved table gave.
  EXPECT_EQ(plan.markX, 54);

  gViews.chart.channel = 7;  // out of range: channel 1
  ChartBeginPaint(plan);
  EXPECT_EQ(gViews.chart.histogram.hits[0], 3);
}

// x 52 is 7 pixels into the graph, so reading 7.0. y 43 is the top, so maxHits 2. x 300 is the
// graph's right edge yet counts as outside, and a miss keeps the previous label.
TEST_F(ChartViewTest, PointerReadoutAfterAPaint) {
  EXPECT_FALSE(ChartPointerMoved(100, 100));  // nothing painted, nothing recorded
  EXPECT_STREQ(ChartLabelText(), " ");
  AddReadings({7, 7, 9});
  gViews.chart.channel = 1;
  ChartPaintPlan plan;
  ChartBeginPaint(plan);
  EXPECT_TRUE(ChartPointerMoved(52, 43));
  EXPECT_STREQ(ChartLabelText(), "Reading = 7.0,  Hits = 2");
  EXPECT_FALSE(ChartPointerMoved(44, 43));  // left of the graph
  EXPECT_FALSE(ChartPointerMoved(300, 43));
  EXPECT_STREQ(ChartLabelText(), "Reading = 7.0,  Hits = 2");

  gViews.chart.channel = 9;  // brought into range when the pointer is over the graph
  ChartPointerMoved(52, 43);
  EXPECT_EQ(gViews.chart.channel, 0);
}

// Choosing a new channel clears the label to " " and asks for one repaint of the chart view.
// Choosing the channel already shown changes nothing and returns false. With two records, marking
// index 2 is refused and returns 0. The (0, 0) call clears the mark to -1. ClampChartChannel sends
// any value outside 0..3 to 0.
TEST_F(ChartViewTest, ChannelButtonsAndMarks) {
  EXPECT_FALSE(ChartChooseChannel(2));  // empty store
  AddReadings({1, 2});
  std::snprintf(gViews.chart.label, sizeof gViews.chart.label, "Reading = 1.0,  Hits = 1");
  EXPECT_FALSE(ChartChooseChannel(0));  // already shown
  EXPECT_STREQ(ChartLabelText(), "Reading = 1.0,  Hits = 1");
  EXPECT_TRUE(ChartChooseChannel(2));
  EXPECT_EQ(gViews.chart.channel, 2);
  EXPECT_STREQ(ChartLabelText(), " ");
  ASSERT_EQ(shell.Repaints().size(), 1u);
  EXPECT_EQ(shell.Repaints()[0].view, View::Chart);

  EXPECT_EQ(ChartMarkRecord(2, 1), 0);
  EXPECT_EQ(ChartMarkRecord(1, 1), 1);
  EXPECT_EQ(gViews.chart.markedRecord, 1);
  EXPECT_EQ(ChartMarkRecord(0, 0), 1);
  EXPECT_EQ(gViews.chart.markedRecord, -1);
  struct Case {
    int32_t stored, held;
  } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {4, 0}, {8, 0}};
  for (const Case& c : cases) EXPECT_EQ(ClampChartChannel(c.stored), c.held) << c.stored;
}

}  // namespace
}  // namespace orvane
