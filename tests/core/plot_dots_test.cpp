/*
 * Checks how a plot dot gets its colour and its squares. A calibrated reading is compared with
 * three descending breaks to pick one of four colour indices. RecordDotSquares turns a record's
 * position into up to four clipped pixel squares, and CurrentPositionSquare marks the current
 * position. The colour-file cases feed ApplyColourLine single lines and LoadPlotColoursFrom whole
 * files; every load first returns to kDefaultPlotColour, even when the file is missing.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <limits>

#include "test_environment.h"
#include "views/plot_dots.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Breaks run from highest to lowest, and a value takes the colour of the first break it is
// strictly above, so a value equal to a break drops to the next colour down.
constexpr float kBreaks[3] = {80.0f, 60.0f, 40.0f};

TEST(PlotDotsTest, ColourComesFromTheBreakTheValueIsAbove) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    float value;
    PlotColour colour;
  } cases[] = {
      {80.5f, kColourHigh}, {80.0f, kColourMid},          {60.5f, kColourMid},  {60.0f, kColourLow},
      {40.5f, kColourLow},  {40.0f, kColourNone},         {-5.0f, kColourNone}, {inf, kColourHigh},
      {-inf, kColourNone},  {std::nanf(""), kColourNone},
  };
  // Infinities compare like any number, so +inf is High and -inf is None; NaN is above no break
  // and so is None.
  for (const Case& c : cases) EXPECT_EQ(ColourForValue(c.value, kBreaks), c.colour) << c.value;
  // BestValue picks the largest of the four readings, 70 here, which is above 60 but not 80, so
  // Mid.
  const float best[4] = {50, 70, 65, 10};
  EXPECT_EQ(BestValue(best), 70.0f);
  EXPECT_EQ(ColourForValue(BestValue(best), kBreaks), kColourMid);
}

class PlotDotSquaresTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The identity lookup makes each calibrated value equal its raw byte, so the raw readings in
    // the cases can be read against the breaks directly.
    for (int i = 0; i < 256; ++i) identity[i] = static_cast<float>(i);
    // A 100 x 100 area whose centre pixel (50, 50) shows position (0, 0), one mSec a pixel.
    plan = {{{0, 0, 100, 100}, 0, 0, 1}, 0, 5, {80, 60, 40}, {identity, identity, identity, identity}};
  }
  float identity[256];
  // gtest builds a fresh fixture for each test, so a change to the channel, dot size or lookup in
  // one test never reaches another.
  PlotDotPlan plan;
};

// Pixel (50, 50) is the record at (0, 0). A side s starts s / 2 up and left of it, so 5 gives 48
// to 53, 4 gives 48 to 52 and 1 gives 50 to 51. All puts four full-size squares in the quadrants
// around the point, for readings 1 to 4 in the order top left, top right, bottom left, bottom
// right. Squares are clipped to the area. A point on the right or bottom edge lies outside the
// area and draws nothing, while a side of 2,000,000,000 is clipped to the whole area.
TEST_F(PlotDotSquaresTest, EachChannelChoiceCoversItsSquares) {
  struct Square {
    PixelRect rect;
    int colour;
  };
  struct Case {
    const char* legend;
    int32_t channel, dotSize, lat, lon;
    uint8_t raw[4];
    std::vector<Square> squares;
  } cases[] = {
      {"channel 1, odd size: centred", 0, 5, 0, 0, {90, 0, 0, 0}, {{{48, 48, 53, 53}, kColourHigh}}},
      {"channel 4 reads its own reading", 3, 5, 0, 0, {90, 0, 0, 50}, {{{48, 48, 53, 53}, kColourLow}}},
      {"even size: half the side up and left", 1, 4, 0, 0, {0, 70, 0, 0}, {{{48, 48, 52, 52}, kColourMid}}},
      {"size 1: the pixel itself", 2, 1, 0, 0, {0, 0, 10, 0}, {{{50, 50, 51, 51}, kColourNone}}},
      {"Best: the largest of the four", 5, 5, 0, 0, {50, 70, 65, 10}, {{{48, 48, 53, 53}, kColourMid}}},
      {"All: four squares around the point",
       4,
       5,
       0,
       0,
       {90, 70, 50, 10},
       {{{45, 45, 50, 50}, kColourHigh},
        {{50, 45, 55, 50}, kColourMid},
        {{45, 50, 50, 55}, kColourLow},
        {{50, 50, 55, 55}, kColourNone}}},
      {"clipped at the left edge", 0, 5, 0, -50, {90, 0, 0, 0}, {{{0, 48, 3, 53}, kColourHigh}}},
      {"All at the top edge: the upper squares vanish",
       4,
       5,
       50,
       0,
       {90, 70, 50, 10},
       {{{45, 0, 50, 5}, kColourLow}, {{50, 0, 55, 5}, kColourNone}}},
      {"on the right edge: not drawn", 0, 5, 0, 50, {90, 0, 0, 0}, {}},
      {"on the bottom edge: not drawn", 0, 5, -50, 0, {90, 0, 0, 0}, {}},
      {"dot size 0 draws nothing", 0, 0, 0, 0, {90, 0, 0, 0}, {}},
      {"huge dot size: the whole area",
       0,
       2000000000,
       0,
       0,
       {90, 0, 0, 0},
       {{{0, 0, 100, 100}, kColourHigh}}},
  };
  for (const Case& c : cases) {
    plan.channel = c.channel;
    plan.dotSize = c.dotSize;
    // Room for four squares, as many as the All case gives; the return value says how many were
    // filled.
    PlotSquare out[4];
    const int n = RecordDotSquares(plan, c.lat, c.lon, c.raw, out);
    // The count is asserted first so the loop never reads entries that were not written.
    ASSERT_EQ(n, static_cast<int>(c.squares.size())) << c.legend;
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(out[i].rect, c.squares[i].rect) << c.legend << " square " << i;
      EXPECT_EQ(out[i].colour, c.squares[i].colour) << c.legend << " square " << i;
    }
  }
}

TEST_F(PlotDotSquaresTest, ValuesComeThroughTheCalibrationLookup) {
  float scaled[256];
  for (int i = 0; i < 256; ++i) scaled[i] = i / 2.0f;  // raw 170 is 85, above break 1
  // Only lookup index 1 is replaced and plan.channel is set to 1, so the squares must come from
  // the chosen channel's own table.
  plan.lookup[1] = scaled;
  plan.channel = 1;
  const uint8_t raw[4] = {0, 170, 0, 0};
  PlotSquare out[4];
  ASSERT_EQ(RecordDotSquares(plan, 0, 0, raw, out), 1);
  EXPECT_EQ(out[0].colour, kColourHigh);
  const uint8_t raw2[4] = {0, 120, 0, 0};  // 60: equal to break 2, the lower colour
  ASSERT_EQ(RecordDotSquares(plan, 0, 0, raw2, out), 1);
  EXPECT_EQ(out[0].colour, kColourLow);
}

// The current-position square is 10 pixels across for dot size 5, so (50, 50) gives 45 to 55.
// Position (49, -49) lands on pixel (1, 1), and its square from -4 to 6 is clipped to 0 to 6.
// Longitude 50 lands on x 100, outside the area, so the call returns false.
TEST_F(PlotDotSquaresTest, CurrentPositionIsTwiceTheDotAcross) {
  PlotSquare square;
  ASSERT_TRUE(CurrentPositionSquare(plan, 0, 0, square));
  EXPECT_EQ(square.rect, (PixelRect{45, 45, 55, 55}));
  EXPECT_EQ(square.colour, kColourCurrentPosition);
  ASSERT_TRUE(CurrentPositionSquare(plan, 49, -49, square));  // pixel (1, 1): clipped
  EXPECT_EQ(square.rect, (PixelRect{0, 0, 6, 6}));
  EXPECT_FALSE(CurrentPositionSquare(plan, 0, 50, square));
}

// A line sets one colour only when it starts with H, M, L or N in either case, followed by three
// whole numbers from 0 to 255. The numbers are separated by spaces or tabs, and the first may
// touch the letter. Text after the third number is ignored. Any other shape leaves all four
// colours untouched.
TEST(PlotColoursTest, EachLineSetsAColourOnlyWhenWholeAndInRange) {
  struct Case {
    const char* legend;
    const char* line;
    int which;  // -1: nothing changes
    Rgb colour;
  } cases[] = {
      {"upper case", "H 1 2 3\n", kColourHigh, {1, 2, 3}},
      {"lower case", "l 4 5 6\n", kColourLow, {4, 5, 6}},
      {"extremes", "M 0 255 0\n", kColourMid, {0, 255, 0}},
      {"letter against the first number", "N1 2 3", kColourNone, {1, 2, 3}},
      {"tabs and CR LF", "H\t7\t8\t9\r\n", kColourHigh, {7, 8, 9}},
      {"junk after the numbers", "H 1 2 3 junk", kColourHigh, {1, 2, 3}},
      {"a sign", "H +1 2 3", kColourHigh, {1, 2, 3}},
      {"leading zeros", "H 0000000255 0 0", kColourHigh, {255, 0, 0}},
      {"256 is out of range", "H 0 0 256", -1, {}},
      {"negative is out of range", "H -1 0 0", -1, {}},
      {"too many digits", "H 99999999999999999999 0 0", -1, {}},
      {"two numbers", "H 1 2\n", -1, {}},
      {"commas", "H 1,2,3", -1, {}},
      {"other letter", "X 1 2 3", -1, {}},
      {"comment", "#H 1 2 3", -1, {}},
      {"space before the letter", " H 1 2 3", -1, {}},
      {"empty line", "\n", -1, {}},
      {"nothing", "", -1, {}},
  };
  for (const Case& c : cases) {
    // Each case starts from the defaults, so an entry the line left alone can be told from one it
    // set.
    Rgb colours[4] = {kDefaultPlotColour[0], kDefaultPlotColour[1], kDefaultPlotColour[2],
                      kDefaultPlotColour[3]};
    ApplyColourLine(c.line, colours);
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(colours[k], k == c.which ? c.colour : kDefaultPlotColour[k]) << c.legend << " colour " << k;
    }
  }
}

// Colour reads the shared view state that the loads below fill.
class PlotColoursFileTest : public test::CoreTest {
 protected:
  Rgb Colour(int k) const { return gViews.plotStyle.colour[k]; }
};

// High is set to 11, 11, 11 before each load, yet an empty file gives 0, 0, 255, so the defaults
// return before any line is read. A last line needs no line end. Text after a NUL on the same line
// is dropped, and the rest of an overlong line is not read as a line of its own.
TEST_F(PlotColoursFileTest, FilesOfEveryShapeLeaveUsableColours) {
  // The H after 140 filler characters lies in the part of the line past what is read as one line,
  // so it must not set High.
  const std::string longComment = "#" + std::string(140, 'x') + " H 9 9 9\n";
  struct Case {
    const char* legend;
    std::string bytes;
    Rgb high, none;
  } cases[] = {
      {"empty file: defaults", "", {0, 0, 255}, {0, 0, 0}},
      {"later lines win", "H 1 1 1\nH 2 2 2\n", {2, 2, 2}, {0, 0, 0}},
      {"last line without line end", "N 5 6 7", {0, 0, 255}, {5, 6, 7}},
      {"truncated inside a line", "H 9 9 9\nN 5 6", {9, 9, 9}, {0, 0, 0}},
      {"the tail of an overlong line is not a line", longComment + "N 1 2 3\n", {0, 0, 255}, {1, 2, 3}},
      {"a NUL ends the text of its line only", std::string("N\0 1 2 3\nH 3 3 3\n", 17), {3, 3, 3}, {0, 0, 0}},
      {"binary junk", std::string("\x01\xff\x00H 3 3 3\n\xfe", 9), {0, 0, 255}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    gViews.plotStyle.colour[kColourHigh] = {11, 11, 11};  // left from an earlier load
    const std::string path = TempPath("Colours.txt");
    test::WriteWholeFile(path, c.bytes);
    EXPECT_EQ(LoadPlotColoursFrom(path), 0) << c.legend;
    EXPECT_EQ(Colour(kColourHigh), c.high) << c.legend;
    EXPECT_EQ(Colour(kColourNone), c.none) << c.legend;
  }
  // Mid is disturbed the same way to show that a file that cannot be opened still resets the
  // colours, and the error number is returned.
  gViews.plotStyle.colour[kColourMid] = {11, 11, 11};
  EXPECT_EQ(LoadPlotColoursFrom(TempPath("missing.txt")), ENOENT);
  EXPECT_EQ(Colour(kColourMid), (Rgb{0, 255, 0}));
}

// LoadPlotColours reads the shipped colour file, which must give exactly kDefaultPlotColour for
// all four colours.
TEST_F(PlotColoursFileTest, TheShippedFileGivesTheDefaults) {
  ASSERT_EQ(LoadPlotColours(), 0);
  for (int k = 0; k < 4; ++k) EXPECT_EQ(Colour(k), kDefaultPlotColour[k]);
}

}  // namespace
}  // namespace orvane
