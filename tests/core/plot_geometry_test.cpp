/*
 * Checks the geometry behind the Plot view with no display. PlotLayout splits a client rectangle
 * into a button strip, a pointer box and a plot area. PlotProject and PlotPointerPosition convert
 * between positions in mSec and area pixels around a centre, at a scale in mSec a pixel. Further
 * cases cover the whole-world scale, zoom steps, auto zoom, scroll-bar actions and positions, the
 * title's size text, and the follow mode's recentring and first scale. Many cases sit at the
 * limits of 32-bit positions to show where 64-bit arithmetic or holding at the limits takes over.
 */
#include <gtest/gtest.h>

#include <climits>

#include "views/plot_geometry.h"

namespace orvane {
namespace {

// The strip is always the top 33 pixels, whatever the client's height. The pointer box runs from
// 304 in to 20 short of the right edge. The area is inset by 1 on the left, right and bottom and
// starts 34 down. No right edge goes left of its left edge, and the area's bottom never rises
// above its top, so a tiny client gives empty rectangles rather than reversed ones.
TEST(PlotGeometryTest, LayoutFollowsTheClientRectangle) {
  struct Case {
    const char* legend;
    PixelRect client;
    PlotLayoutRects expected;
  } cases[] = {
      {"ordinary window", {0, 0, 600, 434}, {{0, 0, 600, 33}, {304, 6, 580, 27}, {1, 34, 599, 433}}},
      {"client not at the origin",
       {10, 20, 810, 620},
       {{10, 20, 810, 53}, {314, 26, 790, 47}, {11, 54, 809, 619}}},
      {"narrow: the pointer box shrinks to nothing",
       {0, 0, 320, 200},
       {{0, 0, 320, 33}, {304, 6, 304, 27}, {1, 34, 319, 199}}},
      {"shrunk to its strip: an empty plot area",
       {0, 0, 300, 30},
       {{0, 0, 300, 33}, {304, 6, 304, 27}, {1, 34, 299, 34}}},
      {"no client at all", {0, 0, 0, 0}, {{0, 0, 0, 33}, {304, 6, 304, 27}, {1, 34, 1, 34}}},
  };
  for (const Case& c : cases) {
    const PlotLayoutRects layout = PlotLayout(c.client);
    EXPECT_EQ(layout.strip, c.expected.strip) << c.legend;
    EXPECT_EQ(layout.pointerBox, c.expected.pointerBox) << c.legend;
    EXPECT_EQ(layout.area, c.expected.area) << c.legend;
  }
  // Buttons are 25 pixels square and repeat every 29 pixels from x 4, so button 5 starts at 4 + 5
  // times 29 = 149.
  EXPECT_EQ(PlotButtonRect(0), (PixelRect{4, 4, 29, 29}));
  EXPECT_EQ(PlotButtonRect(5), (PixelRect{149, 4, 174, 29}));
  EXPECT_EQ(PlotButtonRect(9), (PixelRect{265, 4, 290, 29}));
}

// A 600 x 400 plot area with its centre pixel at (301, 234).
constexpr PixelRect kArea{1, 34, 601, 434};

// x is the centre column plus the longitude offset divided by the scale, and y is the centre row
// minus the latitude offset divided by it. Divisions truncate toward zero, and results are kept in
// 64 bits. At scale 2,160,000, 648,000,000 is 300 pixels, so west gives x 1 and east gives x 601,
// just outside because right and bottom edges are excluded. Offset -7 at scale 2 moves 3 pixels,
// not 4.
TEST(PlotGeometryTest, ProjectsPositionsOntoTheArea) {
  struct Case {
    const char* legend;
    int32_t centreLat, centreLong, scale;
    int32_t lat, lon;
    int64_t x, y;
    bool inside;
  } cases[] = {
      {"centre", 0, 0, 2160000, 0, 0, 301, 234, true},
      {"west edge of the world", 0, 0, 2160000, 0, -648000000, 1, 234, true},
      {"east edge: right edge excluded", 0, 0, 2160000, 0, 648000000, 601, 234, false},
      {"north pole", 0, 0, 2160000, 324000000, 0, 301, 84, true},
      {"south pole", 0, 0, 2160000, -324000000, 0, 301, 384, true},
      {"divisions truncate toward zero", 0, 0, 2, -7, -7, 298, 237, true},
      {"away from the centre", 1000, -2000, 10, 1100, -1900, 311, 224, true},
      {"top edge included", 0, 0, 1, 200, 0, 301, 34, true},
      {"bottom edge excluded", 0, 0, 1, -200, 0, 301, 434, false},
      {"far position at scale 1 needs more than 32 bits", 0, 648000000, 1, 0, INT32_MIN,
       int64_t{INT32_MIN} - 648000000 + 301, 234, false},
      {"far latitude at scale 1", -324000000, 0, 1, INT32_MAX, 0, 301, 234 - (int64_t{INT32_MAX} + 324000000),
       false},
  };
  for (const Case& c : cases) {
    const PlotFrame frame{kArea, c.centreLat, c.centreLong, c.scale};
    const PlotPoint p = PlotProject(frame, c.lat, c.lon);
    EXPECT_EQ(p.x, c.x) << c.legend;
    EXPECT_EQ(p.y, c.y) << c.legend;
    EXPECT_EQ(PlotAreaContains(kArea, p), c.inside) << c.legend;
  }
}

// This is the inverse of PlotProject: the latitude is the centre latitude plus the rows above the
// centre times the scale, and the longitude is worked the same way across. Results are not held to
// the poles, since the whole world's top-left pixel gives 432,000,000. They are held only to 32
// bits: 500 rows times 1,296,000,000 becomes INT32_MAX.
TEST(PlotGeometryTest, ThePointerGivesThePositionThatProjectsBackToIt) {
  struct Case {
    const char* legend;
    PixelRect area;
    int32_t centreLat, centreLong, scale;
    int32_t x, y;
    PlotPosition expected;
  } cases[] = {
      {"centre pixel", kArea, 5, 6, 2160000, 301, 234, {5, 6}},
      {"up and right of the centre", kArea, 1000, -2000, 10, 311, 224, {1100, -1900}},
      {"top-left pixel, whole world", kArea, 0, 0, 2160000, 1, 34, {432000000, -648000000}},
      {"tall narrow area, one pixel off the centre",
       {0, 0, 1, 1000},
       0,
       0,
       1296000000,
       0,
       499,
       {1296000000, 0}},
      {"tall narrow area, top pixel: past 32 bits, held",
       {0, 0, 1, 1000},
       0,
       0,
       1296000000,
       0,
       0,
       {INT32_MAX, 0}},
      {"tall narrow area, bottom pixel: held", {0, 0, 1, 1000}, 0, 0, 1296000000, 0, 999, {INT32_MIN, 0}},
  };
  for (const Case& c : cases) {
    const PlotFrame frame{c.area, c.centreLat, c.centreLong, c.scale};
    const PlotPosition position = PlotPointerPosition(frame, c.x, c.y);
    EXPECT_EQ(position, c.expected) << c.legend;
    // A held result cannot project back to its pixel, so the round trip is checked only for the
    // others.
    if (position.latitude == INT32_MAX || position.latitude == INT32_MIN) continue;
    const PlotPoint back = PlotProject(frame, position.latitude, position.longitude);
    EXPECT_EQ(back.x, c.x) << c.legend;
    EXPECT_EQ(back.y, c.y) << c.legend;
  }
}

// The scale is the larger of 1,296,000,000 over the width and 648,000,000 over the height. Each
// side counts as at least one pixel, and the result is at least 1. For 600 x 400 that is 2,160,000
// across against 1,620,000 down.
TEST(PlotGeometryTest, WholeWorldScaleFitsTheWiderOfTheTwoSpans) {
  struct Case {
    const char* legend;
    int32_t width, height, scale;
  } cases[] = {
      {"600 x 400: 360 degrees across decide", 600, 400, 2160000},
      {"1296 x 1: 180 degrees down one pixel decide", 1296, 1, 648000000},
      {"empty area counts as one pixel", 0, 0, 1296000000},
      {"negative sides count as one pixel", -5, -5, 1296000000},
      {"huge area: at least 1", 2000000000, 2000000000, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(WholeWorldScale(c.width, c.height), c.scale) << c.legend;
}

// Zooming in halves the scale with integer division but never goes below 1, so 3 gives 1. Zooming
// out doubles the scale until the doubled value would reach the limit; then it goes to the limit
// itself and sets toWholeWorld. So 1,080,000 doubles to exactly 2,160,000 and jumps, while
// 1,079,999 stays below and only doubles.
TEST(PlotGeometryTest, ZoomStepsStopAtTheirLimits) {
  struct Case {
    const char* legend;
    bool in;
    int32_t scale, limit;
    ZoomStep expected;
  } cases[] = {
      {"in from 3 gives 1", true, 3, 0, {true, 1, false}},
      {"in at 1 does nothing", true, 1, 0, {false, 1, false}},
      {"in from 2 gives 1", true, 2, 0, {true, 1, false}},
      {"in halves", true, 2160000, 0, {true, 1080000, false}},
      {"out at the limit does nothing", false, 2160000, 2160000, {false, 2160000, false}},
      {"out from half the limit jumps to the whole world", false, 1080000, 2160000, {true, 2160000, true}},
      {"out from just below half doubles", false, 1079999, 2160000, {true, 2159998, false}},
      {"out from beyond the limit goes back to it", false, 3000000, 2160000, {true, 2160000, true}},
      {"out from 1 doubles", false, 1, 2160000, {true, 2, false}},
  };
  for (const Case& c : cases) {
    const ZoomStep step = c.in ? ZoomInStep(c.scale) : ZoomOutStep(c.scale, c.limit);
    EXPECT_EQ(step.changed, c.expected.changed) << c.legend;
    EXPECT_EQ(step.scale, c.expected.scale) << c.legend;
    EXPECT_EQ(step.toWholeWorld, c.expected.toWholeWorld) << c.legend;
  }
}

// The centre is the middle of the smallest and largest latitude and longitude, whatever the record
// order. The scale is the larger span per pixel of the two axes with a third added, truncated and
// at least 1. Longitude -3,000 to 9,000 over 600 pixels is 20 a pixel, or 26 with the third;
// latitude 0 to 40,000 over 400 is 100, or 133. A span past 32 bits is held at INT32_MAX.
TEST(PlotGeometryTest, AutoZoomShowsEveryPositionWithAThirdToSpare) {
  struct Case {
    const char* legend;
    std::vector<int32_t> lat, lon;
    int32_t width, height;
    AutoZoomFit expected;
  } cases[] = {
      {"one position twice: that position at scale 1",
       {7000, 7000},
       {-9000, -9000},
       600,
       400,
       {7000, -9000, 1}},
      {"longitude span decides", {1000, 5000}, {-3000, 9000}, 600, 400, {3000, 3000, 26}},
      {"latitude span decides", {0, 40000}, {0, 600}, 600, 400, {20000, 300, 133}},
      {"spans below a pixel: scale 1", {0, 10}, {0, 0}, 600, 400, {5, 0, 1}},
      {"order of the records does not matter",
       {5000, 1000, 3000},
       {9000, -3000, 0},
       600,
       400,
       {3000, 3000, 26}},
      {"spans past 32 bits", {INT32_MIN, INT32_MAX}, {0, 0}, 1, 1, {-1, 0, INT32_MAX}},
  };
  for (const Case& c : cases) {
    const AutoZoomFit fit =
        AutoZoomFitFor(c.lat.data(), c.lon.data(), static_cast<int>(c.lat.size()), c.width, c.height);
    EXPECT_EQ(fit, c.expected) << c.legend;
  }
}

// A line moves the centre by a twentieth of extent times scale, and a page by half of it, worked
// in 64 bits: 1,000 times 2,160,000 over 20 is 108,000,000. Back is left or up and forward is
// right or down, so on latitude back raises the centre. The thumb's 0 to 100 maps linearly from
// west to east or north to south, ignoring the old centre. Results are clamped to the axis ends,
// and with scale 0 a line does not move.
TEST(PlotGeometryTest, ScrollActionsMoveTheCentreWithinTheWorld) {
  using A = ScrollAction;
  struct Case {
    const char* legend;
    PlotAxis axis;
    A action;
    int32_t thumb, centre, extent, scale, expected;
  } cases[] = {
      {"line right, wide plot at the whole-world scale: past 32 bits", PlotAxis::Longitude, A::LineForward, 0,
       0, 1000, 2160000, 108000000},
      {"line left", PlotAxis::Longitude, A::LineBack, 0, 0, 1000, 2160000, -108000000},
      {"page right: clamped to 180 degrees", PlotAxis::Longitude, A::PageForward, 0, 0, 1000, 2160000,
       648000000},
      {"page left", PlotAxis::Longitude, A::PageBack, 0, 1000, 600, 10, -2000},
      {"line up raises the latitude", PlotAxis::Latitude, A::LineBack, 0, 0, 400, 1000, 20000},
      {"line down lowers it", PlotAxis::Latitude, A::LineForward, 0, 0, 400, 1000, -20000},
      {"page up", PlotAxis::Latitude, A::PageBack, 0, 0, 400, 1000, 200000},
      {"line up at the pole: clamped", PlotAxis::Latitude, A::LineBack, 0, 323990000, 400, 1000, 324000000},
      {"thumb at 50: longitude 0", PlotAxis::Longitude, A::Thumb, 50, 12345, 600, 10, 0},
      {"thumb at 0: 180 west", PlotAxis::Longitude, A::Thumb, 0, 0, 600, 10, -648000000},
      {"thumb at 100: 180 east", PlotAxis::Longitude, A::Thumb, 100, 0, 600, 10, 648000000},
      {"thumb at 0: north pole", PlotAxis::Latitude, A::Thumb, 0, 0, 400, 10, 324000000},
      {"thumb at 25: 45 north", PlotAxis::Latitude, A::Thumb, 25, 0, 400, 10, 162000000},
      {"left end", PlotAxis::Longitude, A::First, 0, 0, 600, 10, -648000000},
      {"right end", PlotAxis::Longitude, A::Last, 0, 0, 600, 10, 648000000},
      {"top", PlotAxis::Latitude, A::First, 0, 0, 400, 10, 324000000},
      {"bottom", PlotAxis::Latitude, A::Last, 0, 0, 400, 10, -324000000},
      {"scale not yet set: lines do not move", PlotAxis::Longitude, A::LineForward, 0, 77, 600, 0, 77},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotScrolledCentre(c.axis, c.action, c.thumb, c.centre, c.extent, c.scale), c.expected)
        << c.legend;
  }
}

// Positions run from 0 to 100, west to east and north to south, and are clamped outside the axis.
// The axes round in opposite ways near their ends. One mSec inside the west end still gives 0, but
// one inside the north pole already gives 1, and one inside the south pole gives 100.
TEST(PlotGeometryTest, ScrollBarPositionsFollowTheCentre) {
  struct Case {
    PlotAxis axis;
    int32_t centre, position;
  } cases[] = {
      {PlotAxis::Longitude, -648000000, 0},  {PlotAxis::Longitude, -647999999, 0},
      {PlotAxis::Longitude, 0, 50},          {PlotAxis::Longitude, 647999999, 99},
      {PlotAxis::Longitude, 648000000, 100}, {PlotAxis::Longitude, INT32_MAX, 100},
      {PlotAxis::Longitude, INT32_MIN, 0},   {PlotAxis::Latitude, 324000000, 0},
      {PlotAxis::Latitude, 0, 50},           {PlotAxis::Latitude, 323999999, 1},
      {PlotAxis::Latitude, -323999999, 100}, {PlotAxis::Latitude, -324000000, 100},
      {PlotAxis::Latitude, 162000000, 25},   {PlotAxis::Latitude, INT32_MIN, 100},
      {PlotAxis::Latitude, INT32_MAX, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlotScrollPosition(c.axis, c.centre), c.position)
        << (c.axis == PlotAxis::Latitude ? "latitude " : "longitude ") << c.centre;
  }
}

// Each side is its pixels times the scale, taken as an arc on a sphere of the given radius in km.
// The width is measured along the parallel of the centre, so it shrinks with the cosine of the
// latitude: 8.3 km at the equator becomes 2.9 at 70 degrees. Units follow the shorter side: km to
// one decimal from 1 km up, metres to one decimal from 0.1 km, and metres to three decimals below
// that.
TEST(PlotGeometryTest, TitleGivesTheAreaInMetresOrKilometres) {
  struct Case {
    const char* legend;
    int32_t width, height, scale, centreLatitude, radius;
    const char* title;
  } cases[] = {
      {"whole world in km", 600, 400, 2160000, 0, 6371, "Plot   [40030.2km x 26686.8km]"},
      {"below 0.1 km: metres to three decimals", 100, 50, 10, 0, 6371, "Plot   [30.887m x 15.444m]"},
      {"one side below 1 km: metres to one decimal", 450, 1800, 36, 0, 6371, "Plot   [500.4m x 2001.5m]"},
      {"another earth radius", 450, 1800, 36, 0, 3000, "Plot   [235.6m x 942.5m]"},
      {"empty area", 0, 0, 2160000, 0, 6371, "Plot   [0.000m x 0.000m]"},
      // The width along the parallel of the centre: 52 and 70 degrees.
      {"on the equator", 600, 400, 450, 0, 6371, "Plot   [8.3km x 5.6km]"},
      {"at 52 N", 600, 400, 450, 187200000, 6371, "Plot   [5.1km x 5.6km]"},
      {"at 70 S", 600, 400, 450, -252000000, 6371, "Plot   [2.9km x 5.6km]"},
      {"at 70 N the width falls below 1 km", 600, 400, 150, 252000000, 6371, "Plot   [950.8m x 1853.2m]"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlotTitleText(c.width, c.height, c.scale, c.centreLatitude, c.radius), c.title) << c.legend;
}

// kArea at scale 100 around (0, 0): the middle 80 % is x 61..540 and y 74..393.
TEST(PlotGeometryTest, FollowScrollsOnlyWhenThePositionLeavesTheMiddle) {
  // A position inside the middle 80 % leaves the centre alone. Once its pixel falls outside, the
  // centre moves onto the position itself, clamped to the axis range. At scale 100, longitude
  // 23,900 is 239 pixels east at x 540, still inside; 24,000 lands on x 541.
  const PlotFrame frame{kArea, 0, 0, 100};
  struct Case {
    const char* legend;
    int32_t latitude, longitude;
    PlotPosition centre;
  } cases[] = {
      {"east, on the edge (x 540)", 0, 23900, {0, 0}},
      {"east, one pixel out (x 541)", 0, 24000, {0, 24000}},
      {"west, on the edge (x 61)", 0, -24000, {0, 0}},
      {"west, one pixel out (x 60)", 0, -24100, {0, -24100}},
      {"north, on the edge (y 74)", 16000, 0, {0, 0}},
      {"north, one pixel out (y 73)", 16100, 0, {16100, 0}},
      {"south, on the edge (y 393)", -15900, 0, {0, 0}},
      {"south, one pixel out (y 394)", -16000, 0, {-16000, 0}},
      {"beyond the axis: clamped", 0, 700000000, {0, 648000000}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FollowCentre(frame, c.latitude, c.longitude), c.centre) << c.legend;
  }
}

// A kilometre is 32,375.6 mSec of latitude on a 6371 km sphere, twice that in longitude at 60 degrees.
TEST(PlotGeometryTest, FollowFirstFixShowsAboutAKilometre) {
  // The scale is the larger of a kilometre of longitude over the width and a kilometre of latitude
  // over the height, rounded, so a kilometre fits both ways. At the equator, 32,375.6 over 400
  // rows is 80.9, giving 81. At 60 degrees, the longitude kilometre over 600 columns is 107.9,
  // giving 108. At the pole, the whole-world scale for the area caps the result.
  struct Case {
    const char* legend;
    int32_t latitude, width, height, scale;
  } cases[] = {
      {"equator, wide: the height decides", 0, 600, 400, 81},
      {"equator, tall: the width decides", 0, 400, 600, 81},
      {"60 degrees: longitude is twice as long", 216000000, 600, 400, 108},
      {"one pixel", 0, 1, 1, 32376},
      {"the pole: no coarser than the whole world", 324000000, 600, 400, 2160000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FollowFirstFixScale(c.latitude, c.width, c.height, 6371), c.scale) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
