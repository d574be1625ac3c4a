// The printed plot's legend and background map on a recording printer: where on paper the
// map's part lies and which latitudes and longitudes it shows, the legend's corner among the
// printed dots and its texts, and nothing new asked of the printer while both are off.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/survey.h"
#include "data/value_text.h"
#include "fake_print_target.h"
#include "map/background_map.h"
#include "map/printed_plot_extras.h"
#include "map/printed_title_block.h"
#include "print/plot_page.h"
#include "print/print_plot.h"
#include "test_environment.h"
#include "views/geo_transform.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr int32_t kDegree = 3'600'000;
const PrintablePage kA4{210, 297, 0, 0};
// One degree a side printed 100 mm a side from (20, 30) mm: 3600 milliseconds of arc a
// tenth of a millimetre.
const MapRect kMap{-33 * kDegree, 151 * kDegree, -34 * kDegree, 152 * kDegree};
const PrintRect kPage{200, 300, 1200, 1300};
constexpr int32_t kScale = 3600;

class PrintPlotExtrasTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResetViewState();
    ResetChannelNames();
    UseIdentityCalibration();
    gViews.plot.channel = 0;
    const float breaks[3] = {80, 60, 40};
    std::copy(breaks, breaks + 3, gViews.plotStyle.powerBreak);
  }
  void TearDown() override {
    ResetViewState();
    CoreTest::TearDown();
  }

  // The record printed at (x, y) tenths of a millimetre on the plan's page.
  static void PutAt(int i, int64_t x, int64_t y) {
    RecordStore& s = gSurvey.records;
    s.longitude[i] = static_cast<int32_t>(kMap.left + (x - kPage.left) * kScale);
    s.latitude[i] = static_cast<int32_t>(kMap.top - (y - kPage.top) * kScale);
    for (int c = 0; c < 4; ++c) s.reading[c][i] = 90;
    if (i >= s.count) s.count = i + 1;
  }

  static void ShowMap() {
    gBackground.shown = true;
    gBackground.kind = MapKind::Image;
  }

  static PrintPlotPlan Plan(int32_t dotSize = 20) { return {kMap, kPage, false, true, dotSize}; }
};

TEST_F(PrintPlotExtrasTest, TheMapsPartOfThePageAndTheLatitudesAndLongitudesItShows) {
  struct Case {
    const char* legend;
    MapRect map;
    PrintRect page;
    bool equalScales, centre;
    bool has;
    PrintRect area;
    MapRect bounds;
  };
  const Case cases[] = {
      {"a typed area the map fills", kMap, kPage, true, false, true, kPage, kMap},
      // 1,000,000 over 300 tenths: 3334 a tenth, so the map ends a little short of the page.
      {"a scale that does not divide",
       {600'000, 0, 0, 1'000'000},
       {0, 0, 300, 300},
       false,
       false,
       true,
       {0, 0, 299, 300},
       {600'000, 0, 0, 299 * 3334}},
      {"a tall narrow map centred across the page",
       {2'000'000, 0, 0, 500'000},
       {0, 0, 2100, 2970},
       true,
       true,
       true,
       {679, 2, 1420, 2969},
       {2967 * 674, 0, 0, 741 * 674}},
      {"a survey along one parallel", {0, 0, 0, 500'000}, {0, 0, 2100, 2970}, true, true, false, {}, {}},
  };
  for (const Case& c : cases) {
    PlotPageMapping mapping;
    ASSERT_TRUE(MapPlotToPage(c.map, c.page, 2100, 2970, c.equalScales, c.centre, mapping)) << c.legend;
    PrintRect area{};
    MapRect bounds{};
    ASSERT_EQ(PrintedMapArea(mapping, area, bounds), c.has) << c.legend;
    if (!c.has) continue;
    EXPECT_EQ(area, c.area) << c.legend;
    EXPECT_EQ(bounds, c.bounds) << c.legend;
    // The map is placed by the transform the dots are printed by: every dot within a tenth
    // of a millimetre of where the transform puts its position.
    const PixelRect onPaper{static_cast<int>(area.left), static_cast<int>(area.top),
                            static_cast<int>(area.right), static_cast<int>(area.bottom)};
    const GeoTransform t = GeoTransformOnto(onPaper, bounds.top, bounds.left, bounds.bottom, bounds.right);
    for (double fx : {0.0, 0.13, 0.5, 0.87, 1.0}) {
      for (double fy : {0.0, 0.31, 0.77, 1.0}) {
        const auto latitude = static_cast<int32_t>(bounds.bottom + fy * (bounds.top - bounds.bottom));
        const auto longitude = static_cast<int32_t>(bounds.left + fx * (bounds.right - bounds.left));
        int64_t x, y;
        ASSERT_TRUE(PagePoint(mapping, latitude, longitude, x, y)) << c.legend;
        EXPECT_LE(std::abs(t.X(longitude) - x), 1.0) << c.legend << " " << fx;
        EXPECT_LE(std::abs(t.Y(latitude) - y), 1.0) << c.legend << " " << fy;
      }
    }
  }
}

TEST_F(PrintPlotExtrasTest, TheLegendGoesToThePrintedCornerWithTheFewestDots) {
  // Rows of 11 characters at most ("40 or below") of 20 tenths, 40 tenths high: a box of
  // 288 by 220, 15 from the map's edges.
  const PrintRect topRight{897, 315, 1185, 535}, bottomRight{897, 1065, 1185, 1285};
  const PrintRect topLeft{215, 315, 503, 535}, bottomLeft{215, 1065, 503, 1285};
  struct Case {
    const char* legend;
    std::vector<std::pair<int64_t, int64_t>> dots;  // where on the page, in tenths
    int32_t dotSize;
    PrintRect box;
  };
  const Case cases[] = {
      {"a dot in the middle: top right", {{700, 800}}, 20, topRight},
      {"dots under the top right", {{1000, 400}, {1100, 450}}, 20, bottomRight},
      {"dots in both right corners", {{1000, 400}, {1000, 1200}}, 20, topLeft},
      {"dots in three corners", {{1000, 400}, {1000, 1200}, {300, 400}}, 20, bottomLeft},
      {"dots everywhere: the fewest",
       {{1000, 400}, {1100, 400}, {1000, 1200}, {300, 400}, {400, 400}, {300, 1200}, {400, 1200}},
       20,
       bottomRight},
      // Beyond the map's east edge: not printed, though a dot that large would reach the box.
      {"a record off the map hides nothing", {{1210, 400}}, 100, topRight},
  };
  gViews.plot.showLegend = true;
  for (const Case& c : cases) {
    gSurvey.records.count = 0;
    for (std::size_t i = 0; i < c.dots.size(); ++i)
      PutAt(static_cast<int>(i), c.dots[i].first, c.dots[i].second);
    test::FakePrintTarget printer;
    ASSERT_TRUE(PrintShownPlot(printer, Plan(c.dotSize), kA4)) << c.legend;
    ASSERT_EQ(printer.legends.size(), 1u) << c.legend;
    const PrintLegend& legend = printer.legends[0].legend;
    EXPECT_EQ(legend.box, c.box) << c.legend;
    // Drawn over every dot.
    EXPECT_EQ(printer.legends[0].squaresBefore, printer.squares.size()) << c.legend;
    EXPECT_TRUE(printer.maps.empty()) << c.legend;
  }

  // Its rows and swatches inside the box, and its texts.
  std::strcpy(gSurvey.channelName[0], "Mast 1");
  test::FakePrintTarget printer;
  ASSERT_TRUE(PrintShownPlot(printer, Plan(), kA4));
  ASSERT_EQ(printer.legends.size(), 1u);
  const PrintLegend& legend = printer.legends[0].legend;
  const char* const rows[] = {"Mast 1", "above 80", "60 to 80", "40 to 60", "40 or below"};
  for (int r = 0; r < kPrintLegendRows; ++r) {
    EXPECT_EQ(legend.row[r], rows[r]);
    EXPECT_EQ(legend.rowTop[r], topRight.top + 10 + r * 40);
  }
  EXPECT_EQ(legend.textLeft, topRight.left + 10 + 36 + 12);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(legend.swatch[k], (PrintRect{topRight.left + 10, legend.rowTop[k + 1] + 2, topRight.left + 46,
                                           legend.rowTop[k + 1] + 38}));
  }
  // The channel the dots show names it.
  gViews.plot.channel = kPlotChannelAll;
  test::FakePrintTarget all;
  ASSERT_TRUE(PrintShownPlot(all, Plan(), kA4));
  ASSERT_EQ(all.legends.size(), 1u);
  EXPECT_EQ(all.legends[0].legend.row[0], "All channels");
}

TEST_F(PrintPlotExtrasTest, WhatThePrinterIsAskedForWithEachSwitch) {
  PutAt(0, 700, 800);
  PutAt(1, 1000, 400);
  const std::vector<std::string> plain = {
      "OpenProgress",       "Page 1",       "Status Initalising...", "StartDocument ORVANE - Plot",
      "Status Starting...", "StartPage",    "Status Completing...",  "EndPage",
      "EndDocument",        "CloseProgress"};
  test::FakePrintTarget before;
  ASSERT_TRUE(PrintPlot(gSurvey, gCal, before, Plan(), kA4, {0, {80, 60, 40}}));
  ASSERT_EQ(before.Sequence(), plain);

  struct Case {
    const char* legend;
    bool legendOn, mapOn;
    PrintRect page;
    std::vector<std::string> sequence;
  };
  std::vector<std::string> withMap = plain, withLegend = plain, withBoth = plain, measuredOnly = plain;
  withMap.insert(withMap.begin() + 6, "DrawBackgroundMap");
  withLegend.insert(withLegend.begin() + 6, "DrawLegend");
  withLegend.insert(withLegend.begin(), "MeasureLegend");
  withBoth.insert(withBoth.begin() + 6, {"DrawBackgroundMap", "DrawLegend"});
  withBoth.insert(withBoth.begin(), "MeasureLegend");
  measuredOnly.insert(measuredOnly.begin() + 6, "DrawBackgroundMap");
  measuredOnly.insert(measuredOnly.begin(), "MeasureLegend");
  const Case cases[] = {
      {"both off: as it always was", false, false, kPage, plain},
      {"the map alone", false, true, kPage, withMap},
      {"the legend alone", true, false, kPage, withLegend},
      {"both", true, true, kPage, withBoth},
      {"a map area too small for the legend", true, true, {200, 300, 400, 500}, measuredOnly},
  };
  for (const Case& c : cases) {
    gViews.plot.showLegend = c.legendOn;
    ResetBackgroundMap();
    if (c.mapOn) ShowMap();
    PrintPlotPlan plan = Plan();
    plan.page = c.page;
    test::FakePrintTarget printer;
    ASSERT_TRUE(PrintShownPlot(printer, plan, kA4)) << c.legend;
    EXPECT_EQ(printer.Sequence(), c.sequence) << c.legend;
    if (c.page == kPage) {
      ASSERT_EQ(printer.squares.size(), before.squares.size()) << c.legend;
      for (std::size_t k = 0; k < before.squares.size(); ++k)
        EXPECT_EQ(printer.squares[k].rect, before.squares[k].rect) << c.legend;
    }
    if (!c.mapOn) continue;
    ASSERT_EQ(printer.maps.size(), 1u) << c.legend;
    EXPECT_EQ(printer.maps[0].squaresBefore, 0u) << c.legend;  // under every dot
    EXPECT_EQ(printer.maps[0].area, c.page) << c.legend;
    EXPECT_EQ(printer.maps[0].bounds.left, kMap.left) << c.legend;
    EXPECT_EQ(printer.maps[0].bounds.bottom, kMap.bottom) << c.legend;
  }

  // A job cancelled among the dots gets no legend.
  gViews.plot.showLegend = true;
  test::FakePrintTarget cancelled;
  cancelled.cancelBeforeRecord = 1;
  EXPECT_FALSE(PrintShownPlot(cancelled, Plan(), kA4));
  EXPECT_TRUE(cancelled.legends.empty());
  const std::vector<std::string> sequence = cancelled.Sequence();
  EXPECT_EQ(std::vector<std::string>(sequence.end() - 3, sequence.end()),
            (std::vector<std::string>{"Status Aborting...", "AbortDocument", "CloseProgress"}));
}

TEST_F(PrintPlotExtrasTest, TheTitleBlockBesideDotsThatStayWhereTheyWere) {
  // The bar at 3600 milliseconds of arc a tenth: a tenth is 0.001 degree, 111.195 m north on
  // a 6371 km Earth, times cos 33.5 = 0.83389 east, 92.724 m. 500 tenths reach 46,362 m, so
  // the bar is 20 km: 215.7 tenths, 21.6 mm. At 60.5 degrees north (cos 0.49242): 54.755 m,
  // 27,378 m at most, 20 km again, 36.5 mm.
  struct Case {
    const char* legend;
    MapRect map;
    const char* scale;
    int64_t barLength;
  } cases[] = {
      {"33.5 south", kMap, "Scale 1:927239 east-west, 1:1111949 north-south", 216},
      {"60.5 north",
       {61 * kDegree, 151 * kDegree, 60 * kDegree, 152 * kDegree},
       "Scale 1:547550 east-west, 1:1111949 north-south",
       365},
  };
  test::LocalTimeZone utc{"UTC"};
  gViews.format.latLong = kLatLongMilliseconds;
  gViews.format.sign = kSignMinus;
  std::strcpy(gSurvey.channelName[0], "Mast S\u00fcd");
  gViews.plot.showLegend = true;  // in the corner without the block, in it with it
  for (int i = 0; i < 3; ++i) PutAt(i, 300 + 400 * i, 400 + 300 * i);
  gSurvey.records.time[0] = 1'700'000'000;
  gSurvey.records.time[2] = 1'700'003'600;
  for (const Case& c : cases) {
    for (int i = 0; i < 3; ++i) gSurvey.records.latitude[i] += c.map.top - kMap.top;
    PrintPlotPlan plan = Plan();
    plan.map = c.map;
    test::FakePrintTarget plain, titled;
    ASSERT_TRUE(PrintShownPlot(plain, plan, kA4)) << c.legend;
    plan.titleBlock = true;
    ASSERT_TRUE(PrintShownPlot(titled, plan, kA4)) << c.legend;
    ASSERT_EQ(titled.squares.size(), plain.squares.size()) << c.legend;
    for (std::size_t k = 0; k < plain.squares.size(); ++k)
      EXPECT_EQ(titled.squares[k].rect, plain.squares[k].rect) << c.legend << " dot " << k;
    EXPECT_TRUE(plain.frames.empty() && plain.plotTexts.empty() && plain.lines.empty()) << c.legend;

    // Below the dots (the page's lower edge, 1300, and a 20-tenth dot), 10 mm clear of them.
    ASSERT_EQ(titled.frames.size(), 1u) << c.legend;
    const PrintRect frame = titled.frames[0];
    EXPECT_EQ(frame.top, 1300 + 20 + kTitleBlockGap) << c.legend;
    EXPECT_EQ(frame.left, 200 - 20) << c.legend;
    EXPECT_LE(frame.right, 2100) << c.legend;
    const std::string top = std::to_string(int64_t{c.map.top}),
                      bottom = std::to_string(int64_t{c.map.bottom});
    const std::string texts[] = {"No data filename",
                                 "First record: Tue Nov 14 22:13:20 2023",
                                 "Last record: Tue Nov 14 23:13:20 2023",
                                 "Channel 1: Mast S\u00fcd",
                                 c.scale,
                                 "Top left: " + top + ", 543600000",
                                 "Bottom right: " + bottom + ", 547200000",
                                 "20000 m",
                                 "N"};
    ASSERT_EQ(titled.plotTexts.size(), std::size(texts)) << c.legend;
    for (std::size_t k = 0; k < std::size(texts); ++k) {
      EXPECT_EQ(titled.plotTexts[k].text, texts[k]) << c.legend;
      EXPECT_GT(titled.plotTexts[k].x, frame.left) << texts[k];
      EXPECT_LE(titled.plotTexts[k].bottom, frame.bottom) << texts[k];
    }
    const PrintLine bar = titled.lines[0];
    EXPECT_EQ(bar.x2 - bar.x1, c.barLength) << c.legend;
    EXPECT_EQ(bar.y1, bar.y2) << c.legend;
    ASSERT_EQ(plain.legends.size(), 1u) << c.legend;
    ASSERT_EQ(titled.legends.size(), 1u) << c.legend;
    const PrintRect legend = titled.legends[0].legend.box;
    EXPECT_TRUE(legend.left > frame.left && legend.right < frame.right && legend.top > frame.top &&
                legend.bottom < frame.bottom)
        << c.legend;
  }
  // All four channels, or the best, in the legend's words.
  gViews.plot.channel = kPlotChannelBest;
  test::FakePrintTarget best;
  PrintPlotPlan plan = Plan();
  plan.titleBlock = true;
  ASSERT_TRUE(PrintShownPlot(best, plan, kA4));
  ASSERT_GT(best.plotTexts.size(), 3u);
  EXPECT_EQ(best.plotTexts[3].text, "Best channel");
}

TEST_F(PrintPlotExtrasTest, TheTitleBlockGoesWhereTheDotsLeaveRoom) {
  // A block of 600 by 300 on a page of 2000 by 3000.
  struct Case {
    const char* legend;
    PrintRect dots;
    PrintRect block;
  } cases[] = {
      {"below", {100, 100, 1900, 2500}, {100, 2600, 700, 2900}},
      {"above, the page's foot too near", {100, 500, 1900, 2700}, {100, 100, 700, 400}},
      {"right, a tall plot", {0, 0, 1300, 3000}, {1400, 0, 2000, 300}},
      {"left", {700, 0, 2000, 3000}, {0, 0, 600, 300}},
      {"no room anywhere: over the dots, in the bottom-left corner",
       {0, 0, 2000, 3000},
       {0, 2700, 600, 3000}},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceTitleBlock(c.dots, 600, 300, 2000, 3000), c.block) << c.legend;

  int64_t metres = 0, length = 0;
  struct Bar {
    double metresPerTenth;
    bool drawn;
    int64_t metres, length;
  } bars[] = {{1.0, true, 500, 500}, {3.0, true, 1000, 333}, {0.0015, false, 0, 0}, {0.25, true, 100, 400}};
  for (const Bar& b : bars) {
    ASSERT_EQ(ScaleBar(b.metresPerTenth, kScaleBarMaxLength, metres, length), b.drawn) << b.metresPerTenth;
    if (!b.drawn) continue;
    EXPECT_EQ(metres, b.metres) << b.metresPerTenth;
    EXPECT_EQ(length, b.length) << b.metresPerTenth;
  }
}

}  // namespace
}  // namespace orvane
