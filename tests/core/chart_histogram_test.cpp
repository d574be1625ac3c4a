/*
 * Tests the histogram chart's pure functions: counting raw readings into 256 counters, splitting a
 * window into strip, text box, area and graph rectangles, picking an axis from a calibration
 * table, and turning counts into curve points, axis runs, labels and pointer text. ChartAxisFor
 * feeds ChartScalesFor, and both results feed ChartCurve, ChartMarkX and ChartPointerText. Several
 * cases use kGraph, where an identity table gives one pixel per unit, so expected pixels can be
 * worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "views/chart_histogram.h"

namespace orvane {
namespace {

// Wraps the 256 calibrated values, one per raw reading, in a struct so a table can be returned
// from MakeTable and held by value in the case arrays. A bare C array can do neither.
struct Table {
  float value[256];
};

// Fills entry i with f(i), so f maps a raw reading to its calibrated value.
template <typename F>
Table MakeTable(F f) {
  Table t;
  for (int i = 0; i < 256; ++i) t.value[i] = f(i);
  return t;
}

// Calibrated value equals raw reading, so the axis runs 0 to 255 and one unit is one raw step.
const Table kIdentity = MakeTable([](int i) { return static_cast<float>(i); });

// Reading 3 appears three times, so it sets maxHits. Checking that the counters total 5 shows that
// no reading was counted twice or dropped.
TEST(ChartHistogramTest, CountsEveryReading) {
  Histogram h;
  const uint8_t readings[] = {3, 3, 7, 255, 3};
  ASSERT_TRUE(CountHits(readings, 5, h));
  EXPECT_EQ(h.hits[3], 3);
  EXPECT_EQ(h.hits[7], 1);
  EXPECT_EQ(h.hits[255], 1);
  EXPECT_EQ(h.hits[0], 0);
  EXPECT_EQ(h.maxHits, 3);
  int total = 0;
  for (int v : h.hits) total += v;
  EXPECT_EQ(total, 5);

  h.hits[0] = 99;  // no readings: the counters stay as they were
  EXPECT_FALSE(CountHits(readings, 0, h));
  EXPECT_EQ(h.hits[0], 99);
}

// With 40 and 16 passed, the ordinary window gives a 33-pixel strip and a graph inset 45 left, 10
// right, 43 top and 37 bottom (300 - 263). When the window is too small, an edge stops at its
// opposite edge instead of crossing it. The 60-high window would put the graph bottom at 23, so it
// stays at top 43. The 40-wide window would put the graph right at 30, so it stays at left 45.
TEST(ChartHistogramTest, LayoutLeavesRoomForTheLabels) {
  struct Case {
    const char* legend;
    PixelRect client;
    ChartLayoutRects expected;
  } cases[] = {
      {"ordinary window",
       {0, 0, 500, 300},
       {{0, 0, 500, 33}, {130, 6, 480, 27}, {0, 33, 500, 300}, {45, 43, 490, 263}}},
      {"small window: nothing inverted",
       {0, 0, 100, 60},
       {{0, 0, 100, 33}, {130, 6, 130, 27}, {0, 33, 100, 60}, {45, 43, 90, 43}}},
      {"narrower than the labels",
       {0, 0, 40, 300},
       {{0, 0, 40, 33}, {130, 6, 130, 27}, {0, 33, 40, 300}, {45, 43, 45, 263}}},
  };
  for (const Case& c : cases) {
    const ChartLayoutRects layout = ChartLayout(c.client, 40, 16);
    EXPECT_EQ(layout.strip, c.expected.strip) << c.legend;
    EXPECT_EQ(layout.textBox, c.expected.textBox) << c.legend;
    EXPECT_EQ(layout.area, c.expected.area) << c.legend;
    EXPECT_EQ(layout.graph, c.expected.graph) << c.legend;
  }
  // Buttons are 25 wide and start 29 apart: left = 4 + 29k, spanning rows 4 to 29.
  const int32_t lefts[] = {4, 33, 62, 91};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(ChartButtonRect(k), (PixelRect{lefts[k], 4, lefts[k] + 25, 29}));
}

// low and high are the smallest and largest finite values; lowRaw and highRaw are the raw readings
// where they occur. In the falling case, 100 - 255 = -155 at raw 255. In the peak case, -(155 *
// 155) = -24025 at raw 255. A flat table, an all-NaN table, or a span of 6e38 (beyond float's
// largest value) falls back to the raw axis 0 to 255.
TEST(ChartHistogramTest, AxisRunsFromTheSmallestToTheLargestValue) {
  const float nan = std::nanf("");
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    const char* legend;
    Table table;
    ChartAxis expected;
  } cases[] = {
      {"rising", kIdentity, {false, 0, 255, 0, 255}},
      {"falling", MakeTable([](int i) { return 100.0f - i; }), {false, -155, 100, 255, 0}},
      {"peak in the middle",
       MakeTable([](int i) { return -float((i - 100) * (i - 100)); }),
       {false, -24025, 0, 255, 100}},
      {"flat: the raw axis", MakeTable([](int) { return 5.0f; }), {true, 0, 255, 0, 255}},
      {"one value not a number is passed over",
       MakeTable([&](int i) { return i == 10 ? nan : float(i); }),
       {false, 0, 255, 0, 255}},
      {"infinities are passed over",
       MakeTable([&](int i) { return i == 0   ? -inf
                                     : i == 1 ? inf
                                              : float(i); }),
       {false, 2, 255, 2, 255}},
      {"nothing but NaN: the raw axis", MakeTable([&](int) { return nan; }), {true, 0, 255, 0, 255}},
      {"range past float: the raw axis",
       MakeTable([](int i) { return i < 128 ? -3e38f : 3e38f; }),
       {true, 0, 255, 0, 255}},
  };
  for (const Case& c : cases) {
    const ChartAxis axis = ChartAxisFor(c.table.value);
    EXPECT_EQ(axis.raw, c.expected.raw) << c.legend;
    EXPECT_EQ(axis.low, c.expected.low) << c.legend;
    EXPECT_EQ(axis.high, c.expected.high) << c.legend;
    EXPECT_EQ(axis.lowRaw, c.expected.lowRaw) << c.legend;
    EXPECT_EQ(axis.highRaw, c.expected.highRaw) << c.legend;
  }
}

// A graph 255 wide and 100 high: one pixel per unit of an identity table.
constexpr PixelRect kGraph{10, 10, 265, 110};

// Reading 100 holds maxHits, so its y reaches the top (10). Reading 255 has 1 of 4 hits, so y =
// 110 - 100 / 4 = 85. Readings with no hits sit on the bottom (110). In the falling case low is
// -155, so raw 100 (value 0) lands at x = 10 + 155 = 165. A value of 1.9 maps to x 11.9, which
// truncates to 11.
TEST(ChartHistogramTest, CurveRisesToTheTopAtTheMostHits) {
  Histogram h{};
  h.hits[100] = 4;
  h.hits[255] = 1;
  h.maxHits = 4;
  struct Case {
    const char* legend;
    Table table;
    std::vector<std::pair<int, ChartPoint>> points;  // raw reading, expected point
  } cases[] = {
      {"rising table", kIdentity, {{0, {10, 110}}, {100, {110, 10}}, {255, {265, 85}}, {50, {60, 110}}}},
      {"falling table stays right of the axis",
       MakeTable([](int i) { return 100.0f - i; }),
       {{0, {265, 110}}, {100, {165, 10}}, {255, {10, 85}}}},
      {"flat table on the raw axis",
       MakeTable([](int) { return 7.0f; }),
       {{0, {10, 110}}, {100, {110, 10}}, {255, {265, 85}}}},
      {"fractions of a pixel truncate",
       MakeTable([](int i) { return i == 1   ? 1.9f
                                    : i == 3 ? 3.99f
                                             : float(i); }),
       {{1, {11, 110}}, {3, {13, 110}}, {255, {265, 85}}}},
  };
  for (const Case& c : cases) {
    const ChartAxis axis = ChartAxisFor(c.table.value);
    const ChartScales scales = ChartScalesFor(kGraph, h.maxHits, axis);
    ChartPoint curve[256];
    ChartCurve(kGraph, h, c.table.value, axis, scales, curve);
    for (const auto& [raw, point] : c.points) {
      EXPECT_EQ(curve[raw].x, point.x) << c.legend << " raw " << raw;
      EXPECT_EQ(curve[raw].y, point.y) << c.legend << " raw " << raw;
    }
    // Checks that every one of the 256 points, hit or not, stays inside the graph's horizontal
    // span.
    for (int i = 0; i < 256; ++i) {
      EXPECT_GE(curve[i].x, kGraph.left) << c.legend << " raw " << i;
      EXPECT_LE(curve[i].x, kGraph.right) << c.legend << " raw " << i;
    }
  }
  // With one hit at most, vertical is the whole 100-pixel height per hit. Horizontal is 255 pixels
  // over 255 units, so raw 100 marks at 10 + 100 = 110.
  const ChartAxis axis = ChartAxisFor(kIdentity.value);
  const ChartScales scales = ChartScalesFor(kGraph, 1, axis);
  EXPECT_EQ(scales.vertical, 100.0f);
  EXPECT_EQ(scales.horizontal, 1.0f);
  EXPECT_EQ(ChartMarkX(kGraph, kIdentity.value, axis, scales, 100), 110);
}

// With a single record maxHits is 1, so that reading alone reaches the top and every other reading
// stays on the bottom.
TEST(ChartHistogramTest, SingleRecordReachesTheTop) {
  Histogram h;
  const uint8_t one[] = {50};
  ASSERT_TRUE(CountHits(one, 1, h));
  const ChartAxis axis = ChartAxisFor(kIdentity.value);
  ChartPoint curve[256];
  ChartCurve(kGraph, h, kIdentity.value, axis, ChartScalesFor(kGraph, h.maxHits, axis), curve);
  for (int i = 0; i < 256; ++i) EXPECT_EQ(curve[i].y, i == 50 ? kGraph.top : kGraph.bottom) << i;
}

// Two vertical runs at x 44 and 43 and two horizontal runs at y 264 and 265 frame the graph's left
// and bottom edges, each reaching one pixel further than the run inside it. The end labels sit 4
// below the bottom (267). "Reading" sits 16 lower at x 267, the midpoint of 45 and 490 truncated.
// The hit labels sit 4 left of the graph, with "Hits" at the vertical midpoint 153.
TEST(ChartHistogramTest, AxesAndLabelsSitAroundTheGraph) {
  PixelRun runs[4];
  ChartAxesRuns({45, 43, 490, 263}, runs);
  const Rgb black{0, 0, 0};
  EXPECT_EQ(runs[0], (PixelRun{44, 43, 44, 264, black}));
  EXPECT_EQ(runs[1], (PixelRun{43, 43, 43, 265, black}));
  EXPECT_EQ(runs[2], (PixelRun{43, 265, 490, 265, black}));
  EXPECT_EQ(runs[3], (PixelRun{44, 264, 490, 264, black}));

  ChartLabel labels[kChartLabels];
  ChartLabels({45, 43, 490, 263}, 16, 4, "0.0", "100.0", labels);
  struct Expected {
    const char* text;
    int32_t x, y;
    bool right, bottom;
  } expected[] = {
      {"0.0", 45, 267, false, false}, {"100.0", 490, 267, true, false}, {"Reading", 267, 283, true, false},
      {"4", 41, 43, true, false},     {"0", 41, 263, true, true},       {"Hits", 41, 153, true, true},
  };
  for (int i = 0; i < kChartLabels; ++i) {
    EXPECT_EQ(labels[i].text, expected[i].text) << i;
    EXPECT_EQ(labels[i].x, expected[i].x) << expected[i].text;
    EXPECT_EQ(labels[i].y, expected[i].y) << expected[i].text;
    EXPECT_EQ(labels[i].rightAligned, expected[i].right) << expected[i].text;
    EXPECT_EQ(labels[i].bottomAligned, expected[i].bottom) << expected[i].text;
  }
}

// x maps back as low + (x - left) / horizontal. y maps back as (bottom - y) / vertical, rounded to
// the nearest hit. With 4 hits, vertical is 25: y 47 gives 63 / 25 = 2.52, shown as 3, and y 49
// gives 2.44, shown as 2. The tenths table has horizontal 10, so x 73 gives -10 + 6.3 = -3.7,
// shown as -3. The last label counts exactly 32 characters.
TEST(ChartHistogramTest, PointerReadsTheReadingAndHitsUnderIt) {
  const Table offset = MakeTable([](int i) { return i - 100.0f; });
  const Table tenths = MakeTable([](int i) { return i / 10.0f - 10.0f; });  // 25.5 units over 255 pixels
  struct Case {
    const char* legend;
    const Table* table;
    int32_t maxHits, x, y;
    int decimals;
    const char* text;
  } cases[] = {
      {"one decimal", &kIdentity, 4, 110, 10, 1, "Reading = 100.0,  Hits = 4"},
      {"whole reading", &kIdentity, 4, 110, 10, 0, "Reading = 100,  Hits = 4"},
      {"three decimals", &kIdentity, 4, 110, 10, 3, "Reading = 100.000,  Hits = 4"},
      {"raw format reads the calibrated value, one decimal", &kIdentity, 4, 110, 10, -1,
       "Reading = 100.0,  Hits = 4"},
      {"hits above a half round up", &kIdentity, 4, 10, 47, 1, "Reading = 0.0,  Hits = 3"},
      {"hits below a half round down", &kIdentity, 4, 10, 49, 1, "Reading = 0.0,  Hits = 2"},
      {"whole reading truncates toward zero", &tenths, 4, 73, 110, 0, "Reading = -3,  Hits = 0"},
      {"a label of 32 characters is whole", &offset, 1000, 10, 10, 3, "Reading = -100.000,  Hits = 1000"},
  };
  for (const Case& c : cases) {
    const ChartAxis axis = ChartAxisFor(c.table->value);
    const ChartScales scales = ChartScalesFor(kGraph, c.maxHits, axis);
    EXPECT_EQ(ChartPointerText(kGraph, axis, scales, c.x, c.y, c.decimals), c.text) << c.legend;
  }
}

// Truncates toward zero, maps NaN to 0, and clamps anything beyond ±10000000 to that bound.
TEST(ChartHistogramTest, PixelsFromProductsNeverLeaveTheRangeOfAnInt) {
  EXPECT_EQ(TruncatePixel(2.9f), 2);
  EXPECT_EQ(TruncatePixel(-2.9f), -2);
  EXPECT_EQ(TruncatePixel(std::nanf("")), 0);
  EXPECT_EQ(TruncatePixel(3e38f), 10000000);
  EXPECT_EQ(TruncatePixel(-std::numeric_limits<float>::infinity()), -10000000);
}

}  // namespace
}  // namespace orvane
