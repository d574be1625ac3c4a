/*
 * Tests the plot view's zoom, auto-zoom, scrolling, title, record mark, pointer readout, channel
 * choice, paint plan and follow behaviour. The code under test works on global state (gViews,
 * gSurvey, gReading and the state word), and the recorded shell captures the status texts, titles,
 * messages and repaints it produces. Positions are in milliseconds of arc and scale is in mSec per
 * pixel, so 360 degrees over the 600-pixel-wide area gives a whole-world scale of 1,296,000,000 /
 * 600 = 2,160,000. The fixture resets the plot to an unpainted default before each test, and
 * PlotFollowTest adds following while recording on top of it.
 */
#include <gtest/gtest.h>

#include "base/state_word.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "test_environment.h"
#include "views/plot_follow.h"
#include "views/view_marks.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// A client rectangle whose plot area is 600 x 400 pixels, centre pixel (301, 234).
constexpr PixelRect kClient{0, 0, 602, 435};

// Each test starts from a plot at scale 0, which means not painted yet and is taken as the whole
// world. Records are appended through AddRecord.
class PlotViewTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The plot is centred at 0,0 with scale 0, no marked record (-1, as the unmark in ResetAndMark
    // shows), both scroll positions at 50, a one-space pointer text and follow off.
    gViews.plot = PlotView{0, 0, 0, -1, 0, {}, 50, 50, " ", false};
    gViews.plotStyle.maxPlotTimeMs = 1000;
    gViews.plotStyle.dotSize = 5;
    gViews.format = {2, 1, 1};
    // The layout must be set after the style, because the zoom limits and titles below are all
    // computed from it. 435 rows minus the 400-row area leaves a 35-row strip above the map.
    PlotSetLayout(kClient);
  }
  // Appends one record by bumping the count and filling the parallel latitude and longitude arrays
  // at the old count.
  void AddRecord(int32_t lat, int32_t lon) {
    const int n = gSurvey.records.count++;
    gSurvey.records.latitude[n] = lat;
    gSurvey.records.longitude[n] = lon;
  }
  // Keeps only the repaints aimed at the plot view, each paired with its erase flag, so tests can
  // compare them in order.
  std::vector<std::pair<Area, bool>> PlotRepaints() const {
    std::vector<std::pair<Area, bool>> plot;
    for (const auto& r : shell.Repaints()) {
      if (r.view == View::Plot) plot.emplace_back(r.area, r.erase);
    }
    return plot;
  }
};

// Integer halving takes 3 to 1, and 1 is the floor. At scale 1 the area spans 600 x 400 mSec,
// which is 600/1,296,000,000 of a 40,030.17 km circumference, so 18.532 m wide and 12.355 m high.
TEST_F(PlotViewTest, ZoomInHalvesTheScaleDownToOne) {
  AddRecord(0, 0);
  gViews.plot.scale = 3;
  PlotZoomIn();
  EXPECT_EQ(gViews.plot.scale, 1);
  EXPECT_EQ(shell.Status(), std::vector<std::string>{"Plot zoom in"});
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [18.532m x 12.355m]");
  EXPECT_EQ(PlotRepaints(),
            (std::vector<std::pair<Area, bool>>{{Area::PlotMap, true}, {Area::PlotPointerBox, false}}));
  EXPECT_STREQ(gViews.plot.pointerText, " ");

  // Already at scale 1, a further zoom in is a no-op: no status and no repaint.
  shell.Forget();
  PlotZoomIn();
  EXPECT_EQ(gViews.plot.scale, 1);
  EXPECT_TRUE(shell.Status().empty());
  EXPECT_TRUE(PlotRepaints().empty());
}

// 1,080,000 doubles to 2,160,000, the whole world, and the centre snaps back to 0,0. Its height of
// 400 x 2,160,000 mSec is 240 degrees, which is two thirds of the circumference, or 26,686.8 km.
TEST_F(PlotViewTest, ZoomOutJumpsToTheWholeWorldFromHalfOfIt) {
  AddRecord(0, 0);
  gViews.plot.scale = 1080000;
  gViews.plot.centreLatitude = 1000;
  gViews.plot.centreLongitude = 1000;
  PlotZoomOut();
  EXPECT_EQ(gViews.plot.scale, 2160000);
  EXPECT_EQ(gViews.plot.centreLatitude, 0);
  EXPECT_EQ(gViews.plot.centreLongitude, 0);
  EXPECT_EQ(shell.LastStatus(), "Plot zoom out");
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [40030.2km x 26686.8km]");

  shell.Forget();
  PlotZoomOut();  // at the limit
  EXPECT_TRUE(shell.Status().empty());
}

// With a height of 30 the plot area has no rows under the 35-row strip, so the zoom-out limit has
// to cope with a zero height.
TEST_F(PlotViewTest, ZoomOutOnAWindowShrunkToItsStripDoesNotDivideByZero) {
  PlotSetLayout({0, 0, 400, 30});
  gViews.plot.scale = 1000;
  PlotZoomOut();
  EXPECT_EQ(gViews.plot.scale, 2000);
  gViews.plot.scale = 700000000;
  PlotZoomOut();
  EXPECT_EQ(gViews.plot.scale, 648000000);  // 180 degrees down a plot area counted as one pixel
}

// Scale 0 is read as the whole-world scale of 2,160,000 before halving, which gives 1,080,000.
TEST_F(PlotViewTest, ZoomCommandsStartFromTheWholeWorldBeforeTheFirstPaint) {
  AddRecord(0, 0);
  PlotZoomIn();
  EXPECT_EQ(gViews.plot.scale, 1080000);
}

// Auto zoom needs at least two records. With an invalid area it reports an exclamation message and
// leaves the scale untouched. With two identical points it centres on them at the smallest scale,
// 1, showing the busy pointer only for the duration.
TEST_F(PlotViewTest, AutoZoomFitsTheRecordsOrSaysWhyNot) {
  AddRecord(7000, -9000);
  EXPECT_EQ(PlotAutoZoom(), 0);  // one record
  EXPECT_TRUE(shell.Status().empty());

  AddRecord(7000, -9000);
  PlotSetLayout({0, 0, 400, 30});
  EXPECT_EQ(PlotAutoZoom(), 0);
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Can not auto zoom as the screen plot area size is invalid");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
  EXPECT_EQ(gViews.plot.scale, 0);

  shell.Forget();
  PlotSetLayout(kClient);
  EXPECT_EQ(PlotAutoZoom(), 1);
  EXPECT_EQ(gViews.plot.centreLatitude, 7000);
  EXPECT_EQ(gViews.plot.centreLongitude, -9000);
  EXPECT_EQ(gViews.plot.scale, 1);
  EXPECT_EQ(shell.Status(), std::vector<std::string>{"Plot auto zoom"});
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
  EXPECT_EQ(gViews.plot.verticalPosition, 50);
  EXPECT_EQ(gViews.plot.horizontalPosition, 49);  // 9000 mSec west of the middle
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [18.532m x 12.355m]");
}

// Without records the title carries no dimensions. With a radius of 3000 km, 450 px x 36 = 16,200
// mSec of the 18,849.6 km circumference gives 235.6 m. 1800 x 36 gives 942.5 m. At 52 N the width
// is scaled by cos 52 (0.616), giving 145.1 m.
TEST_F(PlotViewTest, TitleIsPlotWithoutRecordsAndTheAreaShownWithThem) {
  gViews.plot.scale = 2160000;
  PlotSetTitle();
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot");
  AddRecord(0, 0);
  PlotSetTitle();
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [40030.2km x 26686.8km]");
  WriteSetting("General", "Earth Radius (km)", "3000");
  gViews.plot.scale = 36;
  PlotSetLayout({0, 0, 452, 1835});  // 450 x 1800
  PlotSetTitle();
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [235.6m x 942.5m]");
  gViews.plot.centreLatitude = 187200000;  // 52 N: the width along that parallel
  PlotSetTitle();
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [145.1m x 942.5m]");
  gViews.plot.centreLatitude = 0;
  gViews.plot.scale = 0;  // not painted yet: the area the next paint shows
  PlotSetLayout(kClient);
  WriteSetting("General", "Earth Radius (km)", "6371");
  PlotSetTitle();
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot   [40030.2km x 26686.8km]");
}

// One line step moves the centre by width x scale / 20, here 1000 x 2,160,000 / 20 = 108,000,000
// mSec (30 degrees). The bar moves by that share of 360 degrees: 50 + 8.3 gives 58.
TEST_F(PlotViewTest, ScrollingMovesTheCentreAndItsBar) {
  PlotSetLayout({0, 0, 1002, 235});  // 1000 x 200: the whole-world scale is 2,160,000
  gViews.plot.scale = 2160000;
  PlotScroll(PlotAxis::Longitude, ScrollAction::LineForward, 0);
  EXPECT_EQ(gViews.plot.centreLongitude, 108000000);
  EXPECT_EQ(gViews.plot.horizontalPosition, 58);
  EXPECT_EQ(PlotRepaints(), (std::vector<std::pair<Area, bool>>{{Area::PlotMap, true}}));

  shell.Forget();
  // First goes to the north pole, 90 degrees, which is 324,000,000 mSec, at bar position 0.
  PlotScroll(PlotAxis::Latitude, ScrollAction::First, 0);
  EXPECT_EQ(gViews.plot.centreLatitude, 324000000);
  EXPECT_EQ(gViews.plot.verticalPosition, 0);
  shell.Forget();
  PlotScroll(PlotAxis::Latitude, ScrollAction::LineBack, 0);  // already at the pole
  EXPECT_TRUE(PlotRepaints().empty());
  // The vertical bar runs from +90 degrees at 0 to -90 degrees at 100, so 75 gives -45 degrees,
  // which is -162,000,000.
  PlotScroll(PlotAxis::Latitude, ScrollAction::Thumb, 75);
  EXPECT_EQ(gViews.plot.centreLatitude, -162000000);
  EXPECT_EQ(gViews.plot.verticalPosition, 75);
}

// Reset restores the fixture's defaults and retitles the view. Marking accepts only an index below
// the record count (here 2). A mark change repaints the whole window, and PlotMarkRecord(_, 0)
// clears the mark back to -1.
TEST_F(PlotViewTest, ResetAndMarkRepaintTheWholeWindow) {
  AddRecord(0, 0);
  AddRecord(0, 0);
  gViews.plot = {5, 6, 7, -1, 2, gViews.plot.layout, 3, 4, " ", false};
  PlotResetView();
  EXPECT_EQ(gViews.plot.centreLatitude, 0);
  EXPECT_EQ(gViews.plot.centreLongitude, 0);
  EXPECT_EQ(gViews.plot.scale, 0);
  EXPECT_EQ(gViews.plot.horizontalPosition, 50);
  EXPECT_EQ(gViews.plot.verticalPosition, 50);
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot");

  shell.Forget();
  EXPECT_EQ(PlotMarkRecord(2, 1), 0);
  EXPECT_EQ(PlotMarkRecord(-1, 1), 0);
  EXPECT_TRUE(PlotRepaints().empty());
  EXPECT_EQ(PlotMarkRecord(1, 1), 1);
  EXPECT_EQ(gViews.plot.markedRecord, 1);
  EXPECT_EQ(PlotRepaints(), (std::vector<std::pair<Area, bool>>{{Area::Whole, true}}));
  EXPECT_EQ(PlotMarkRecord(0, 0), 1);
  EXPECT_EQ(gViews.plot.markedRecord, -1);
}

TEST_F(PlotViewTest, PointerTextGivesThePositionUnderThePointer) {
  gViews.plot.centreLatitude = -121927680;
  gViews.plot.centreLongitude = 545570000;
  gViews.plot.scale = 1;
  EXPECT_FALSE(PlotPointerMoved(301, 234));  // no records, no current position
  EXPECT_STREQ(PlotPointerBoxText(), " ");

  AddRecord(0, 0);
  EXPECT_TRUE(PlotPointerMoved(301, 234));
  EXPECT_STREQ(PlotPointerBoxText(), "33 52.12800 S,  151 32.83333 E");
  EXPECT_FALSE(PlotPointerMoved(301, 20));   // over the strip
  EXPECT_FALSE(PlotPointerMoved(601, 234));  // right edge of the plot area
  // This format shows raw mSec instead of degrees and minutes.
  gViews.format = {4, 2, 1};
  EXPECT_TRUE(PlotPointerMoved(302, 233));
  EXPECT_STREQ(PlotPointerBoxText(), "-121927679,  545570001");

  gSurvey.records.count = 0;  // the current position alone lets the pointer report
  SetState(STATE_PLOT_CURRENT_POSITION);
  gReading.current.freshness = 10;
  EXPECT_TRUE(PlotPointerMoved(301, 234));
}

// A channel can be chosen only when records exist, and channel 0 is refused. ClampPlotChannel
// keeps stored values 0 to 5 and turns anything else into 0.
TEST_F(PlotViewTest, ChannelButtonsChooseOnlyWithRecords) {
  EXPECT_FALSE(PlotChooseChannel(3));
  EXPECT_EQ(gViews.plot.channel, 0);
  AddRecord(0, 0);
  EXPECT_FALSE(PlotChooseChannel(0));
  EXPECT_TRUE(PlotChooseChannel(4));
  EXPECT_EQ(gViews.plot.channel, 4);
  EXPECT_EQ(PlotRepaints(), (std::vector<std::pair<Area, bool>>{{Area::PlotMap, true}}));
  struct Case {
    int32_t stored, held;
  } cases[] = {{-1, 0}, {0, 0}, {3, 3}, {5, 5}, {6, 0}, {8, 0}, {INT32_MIN, 0}};
  for (const Case& c : cases) EXPECT_EQ(ClampPlotChannel(c.stored), c.held) << c.stored;
}

// Painting with no records reports NoData and writes the whole-world scale back into the view.
TEST_F(PlotViewTest, PaintPlanSaysWhatTheAreaShows) {
  PlotPaintPlan plan = PlotBeginPaint();
  EXPECT_EQ(plan.message, PlotMessage::NoData);
  EXPECT_EQ(gViews.plot.scale, 2160000);  // the whole world, kept

  AddRecord(0, 0);
  // This point is 90 N, 180 E. At scale 1 it lies far off the area, so the mark is clamped to the
  // area's right column (600) and top row (34).
  AddRecord(324000000, 648000000);  // far outside once zoomed in
  gViews.plot.scale = 1;
  gViews.plot.markedRecord = 1;
  gViews.plot.channel = 9;  // out of range: coloured by channel 1
  plan = PlotBeginPaint();
  EXPECT_EQ(plan.message, PlotMessage::None);
  EXPECT_TRUE(plan.dots);
  EXPECT_EQ(plan.plan.channel, 0);
  EXPECT_EQ(plan.plan.lookup[2], gCal[2].lookup);
  EXPECT_TRUE(plan.mark);
  EXPECT_EQ(plan.markX, 600);  // the right edge of the area
  EXPECT_EQ(plan.markY, 34);   // its top
  EXPECT_FALSE(plan.currentPosition);
  // The current-position colour is fixed in the plan, not taken from the view.
  EXPECT_EQ(plan.colour[kColourCurrentPosition], (Rgb{128, 0, 128}));

  SetState(STATE_PLOT_CURRENT_POSITION);
  gReading.current.freshness = 1;
  gReading.current.latitude = 10;
  gReading.current.longitude = -10;
  plan = PlotBeginPaint();
  ASSERT_TRUE(plan.currentPosition);
  // The reading is 10 mSec north and 10 west of the centre pixel (301, 234), which is pixel (291,
  // 224). With dot size 5 the square spans plus or minus 5 around it.
  EXPECT_EQ(plan.currentSquare.rect, (PixelRect{286, 219, 296, 229}));

  // Suspension overrides the records: the message replaces the dots.
  SetState(STATE_PLOT_SUSPENDED);
  plan = PlotBeginPaint();
  EXPECT_EQ(plan.message, PlotMessage::Suspended);
  EXPECT_FALSE(plan.dots);
}

// Suspension happens only while recording, with a positive limit and an elapsed time strictly over
// it. The status text is posted exactly when the flag is set.
TEST_F(PlotViewTest, ASlowPaintWhileRecordingSuspendsTheDots) {
  struct Case {
    const char* legend;
    bool recording;
    int32_t maxMs;
    int64_t elapsedMs;
    bool suspends;
  } cases[] = {
      {"slower than the limit", true, 1000, 1001, true},
      {"exactly the limit", true, 1000, 1000, false},
      {"not recording", false, 1000, 5000, false},
      {"limit 0 turns the guard off", true, 0, 5000, false},
      {"negative limit too", true, -5, 5000, false},
  };
  for (const Case& c : cases) {
    shell.Forget();
    ClearState(STATE_PLOT_SUSPENDED | STATE_RECORDING);
    if (c.recording) SetState(STATE_RECORDING);
    gViews.plotStyle.maxPlotTimeMs = c.maxMs;
    PlotEndPaint(c.elapsedMs);
    EXPECT_EQ(TestState(STATE_PLOT_SUSPENDED), c.suspends) << c.legend;
    EXPECT_EQ(shell.SawStatus("Plot window display suspended by program"), c.suspends) << c.legend;
  }
}

// Scale 100: the middle 80 % reaches 24,000 mSec east and west, 16,000 north and south.
class PlotFollowTest : public PlotViewTest {
 protected:
  // Following needs the follow option, the recording state and a fresh reading, which are all set
  // here so each test only moves the position.
  void SetUp() override {
    PlotViewTest::SetUp();
    gViews.plot.follow = true;
    gViews.plot.scale = 100;
    SetState(STATE_RECORDING);
    gReading.current.freshness = 10;
  }
  // Sets the current reading, runs one follow tick and returns the resulting centre.
  PlotPosition TickAt(int32_t latitude, int32_t longitude) {
    gReading.current.latitude = latitude;
    gReading.current.longitude = longitude;
    PlotFollowTick();
    return {gViews.plot.centreLatitude, gViews.plot.centreLongitude};
  }
};

// 23,900 is inside the middle 80 %. 24,000 east or 16,000 south reaches its edge, and that counts
// as leaving, so the centre jumps to the position with one map repaint.
TEST_F(PlotFollowTest, APositionLeavingTheMiddleScrollsItToTheCentreOnce) {
  AddRecord(0, 0);
  EXPECT_EQ(TickAt(0, 23900), (PlotPosition{0, 0}));  // on the middle's edge
  EXPECT_TRUE(PlotRepaints().empty());
  EXPECT_EQ(TickAt(-16000, 24000), (PlotPosition{-16000, 24000}));
  EXPECT_EQ(PlotRepaints(), (std::vector<std::pair<Area, bool>>{{Area::PlotMap, true}}));
  EXPECT_TRUE(PlotBeginPaint().currentPosition);
  shell.Forget();
  TickAt(-16000, 24000);  // centred now: no second scroll
  EXPECT_TRUE(PlotRepaints().empty());
}

// The manual step moves the centre to 600 x 100 / 20 = 3000 east and stops following, so a far
// position no longer recentres. PlotFollowStart resumes following only when the follow option is
// on.
TEST_F(PlotFollowTest, AManualScrollStopsFollowingUntilTheNextStartAndFollow0NeverFollows) {
  AddRecord(0, 0);
  PlotScroll(PlotAxis::Longitude, ScrollAction::LineForward, 0);  // 600 x 100 / 20 east
  EXPECT_EQ(TickAt(0, 100000), (PlotPosition{0, 3000}));
  EXPECT_FALSE(PlotBeginPaint().currentPosition);
  PlotFollowStart();
  EXPECT_EQ(TickAt(0, 100000), (PlotPosition{0, 100000}));
  EXPECT_EQ(gViews.plot.scale, 100);  // records in the store: no first-fix scale

  gViews.plot.follow = false;
  PlotFollowStart();
  EXPECT_EQ(TickAt(0, 0), (PlotPosition{0, 100000}));
  EXPECT_FALSE(PlotBeginPaint().currentPosition);
}

// 216,000,000 is 60 N. Scale 108 makes the area 64,800 mSec (0.018 degrees) wide, which is about 2
// km at the equator and about 1 km at 60 N. The title stays bare because the store is empty.
TEST_F(PlotFollowTest, TheFirstFixOfAnEmptyStoreShowsAboutAKilometre) {
  gViews.plot.scale = 0;  // the whole world
  PlotFollowStart();
  EXPECT_EQ(TickAt(216000000, 5000), (PlotPosition{216000000, 5000}));
  EXPECT_EQ(gViews.plot.scale, 108);
  EXPECT_EQ(shell.ViewTitle(View::Plot), "Plot");
}

}  // namespace
}  // namespace orvane
