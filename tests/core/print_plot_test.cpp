// The printed plot: typed positions, the true-scale mapping of known map rectangles onto
// known pages, the dots' squares and colours, PrintPlotBox's rules and the job on a
// recording printer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/power_colour.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "fake_print_target.h"
#include "print/lat_long_text.h"
#include "print/plot_page.h"
#include "print/print_plot.h"
#include "test_environment.h"

namespace orvane {
namespace {

// Positions are held in milliseconds of arc, 60 × 60 × 1000 to the degree. So "33 52 7.68" is
// 118,800,000 + 3,120,000 + 7,680 = 121,927,680.
constexpr int32_t kDegree = 3'600'000;
// The fields are the printable width and height in millimetres, then the two margins in tenths of
// a millimetre. kA4 has no margins.
const PrintablePage kA4{210, 297, 0, 0};
const PrintablePage kA4WithMargins{197, 284, 64, 63};  // 6.4 and 6.3 mm a side

// Each test starts from the shared core environment with the identity calibration. A dot's raw
// reading is then compared with the colour breaks as it stands, so 70 falls between 80 and 60.
class PrintPlotTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    UseIdentityCalibration();
  }
  // Sets all four channels of record i to one reading. The count only grows, so tests may fill
  // indices out of order, and writing an index again moves that record without adding one.
  static void Put(int i, int32_t latitude, int32_t longitude, uint8_t raw = 50) {
    RecordStore& s = gSurvey.records;
    s.latitude[i] = latitude;
    s.longitude[i] = longitude;
    for (int c = 0; c < 4; ++c) s.reading[c][i] = raw;
    if (i >= s.count) s.count = i + 1;
  }

  // A typed area with the page texts, as OK finds the dialog.
  static PrintPlotBoxState Typed(std::vector<std::string> map, std::vector<std::string> page,
                                 bool confirm = false) {
    // The map texts are top latitude, left longitude, bottom latitude and right longitude. The
    // page texts are left, top, right and bottom in millimetres. Both vectors need at least four
    // entries, since entries 0 to 3 are read without a check.
    PrintPlotBoxState box{};
    box.area = PlotAreaChoice::Specified;
    for (int k = 0; k < 4; ++k) {
      box.mapText[k] = map[k];
      box.pageText[k] = page[k];
    }
    box.confirm = confirm;
    box.equalScales = true;
    box.dotSize = "10";
    box.latLongFormat = 2;
    box.signStyle = 1;
    return box;
  }
};

// Every accepted text gives milliseconds of arc. A hemisphere letter or word in either case sets
// the sign, and so does a leading sign, but never both. There are at most three numbers, each of
// which may carry a decimal point: "151 32.5 E" is 543,600,000 + 1,950,000 = 545,550,000.
TEST_F(PrintPlotTest, TypedPositions) {
  struct Case {
    const char* text;
    bool ok;
    int64_t value;
  } cases[] = {
      {"33 52 7.68 S", true, -121'927'680},
      {"-33 52 7.68", true, -121'927'680},
      {"151 32.5 E", true, 545'550'000},
      {"151 32.5", true, 545'550'000},
      {"  33\t52  7.68   s ", true, -121'927'680},
      {"33 52 7.68 North", true, 121'927'680},
      {"151.5 w", true, -545'400'000},
      {"+12", true, 43'200'000},
      // Between 0 and -1 degree: the sign is the text's, not the degrees term's.
      {"-0 7 39", true, -459'000},
      {"0 7 39 W", true, -459'000},
      // Each part is truncated on its own: 0.0009 seconds is no millisecond.
      {"0 0 0.0009", true, 0},
      {"0 0.00001", true, 0},
      // A position past the axis parses; the area's check refuses it.
      {"1000 0 0", true, 3'600'000'000},
      {"", false, 0},
      {"   ", false, 0},
      {"S", false, 0},
      {"abc", false, 0},
      {"33 x", false, 0},
      {"33 52 7 1", false, 0},
      {"33 52 7 1 N", false, 0},
      {"33 -52", false, 0},
      {"-33 S", false, 0},
      {"33,5", false, 0},
      {"1e400", false, 0},
      {"nan", false, 0},
      {"99999999999999", false, 0},
  };
  for (const Case& c : cases) {
    // The value is compared only on success, so what a refused text leaves in it is not part of
    // the rule.
    int64_t value = 12345;
    EXPECT_EQ(ParseLatLongText(c.text, value), c.ok) << "'" << c.text << "'";
    if (c.ok) {
      EXPECT_EQ(value, c.value) << "'" << c.text << "'";
    }
  }
}

// MapRect is top, left, bottom, right in milliseconds. PrintRect is left, top, right, bottom in
// tenths of a millimetre, with y growing down the page. A scale is milliseconds per tenth: in the
// first case one degree over 1000 tenths is 3600. The map's middle therefore lands at 200 +
// 1,800,000 / 3600 = 700 across and 300 + 500 = 800 down. The map's edges land, but one
// millisecond past them does not.
TEST_F(PrintPlotTest, KnownMapsOntoKnownPages) {
  struct Point {
    int32_t latitude, longitude;
    bool lands;
    int64_t x, y;  // tenths of a millimetre from the printable area's top-left corner
  };
  struct Case {
    const char* legend;
    MapRect map;
    PrintRect page;
    bool equal, centre;
    int64_t scaleX, scaleY;
    std::vector<Point> points;
  } cases[] = {
      {"one degree square onto 100 mm from (20, 30) mm",
       {kDegree, 0, 0, kDegree},
       {200, 300, 1200, 1300},
       true,
       false,
       3600,
       3600,
       {{kDegree / 2, kDegree / 2, true, 700, 800},
        {0, 0, true, 200, 1300},
        {kDegree, kDegree, true, 1200, 300},
        {kDegree + 1, kDegree / 2, false, 0, 0},
        {kDegree / 2, -1, false, 0, 0}}},
      {"the southern and western hemispheres",
       {-33 * kDegree, 151 * kDegree, -34 * kDegree, 152 * kDegree},
       {0, 0, 1000, 1000},
       false,
       false,
       3600,
       3600,
       {{-33 * kDegree - kDegree / 4, 151 * kDegree + kDegree / 4, true, 250, 250}}},
      {"a tall narrow map, equal scales, typed page: the width stays partly empty",
       {2 * kDegree, 0, 0, kDegree / 2},
       {0, 0, 1000, 1000},
       true,
       false,
       7200,
       7200,
       {{kDegree, kDegree / 2, true, 250, 500}, {0, 0, true, 0, 1000}}},
      {"the same, fitted to A4 and centred: the empty width is split evenly",
       {2 * kDegree, 0, 0, kDegree / 2},
       {0, 0, 2100, 2970},
       true,
       true,
       2425,
       2425,
       {{0, 0, true, 679, 2970}, {2 * kDegree, kDegree / 2, true, 1421, 1}}},
      {"a survey a little wider than the page: its east edge stays on the page",
       {22'200, 0, 0, 31'200},
       {0, 0, 2100, 2970},
       true,
       true,
       15,
       15,
       {{0, 31'200, true, 2090, 2225}, {22'200, 0, true, 10, 745}}},
      {"unequal scales stretch the map over the page",
       {2 * kDegree, 0, 0, kDegree / 2},
       {0, 0, 1000, 1000},
       false,
       false,
       1800,
       7200,
       {{2 * kDegree, kDegree / 2, true, 1000, 0}}},
      {"a map smaller than a tenth of a millimetre a millisecond: the scale is at least 1",
       {100, 0, 0, 100},
       {0, 0, 1000, 1000},
       true,
       false,
       1,
       1,
       {{50, 50, true, 50, 950}}},
  };
  // The scale is rounded up so the map never outgrows the page. In the centred A4 case, 7,200,000
  // / 2970 ≈ 2424.2 becomes 2425, which leaves 1,800,000 / 2425 ≈ 742 tenths of width and 679
  // spare on each side. For the slightly wide survey, 31,200 / 2100 ≈ 14.9 becomes 15. That scale
  // also sets the height: 22,200 / 15 = 1480 tenths, running from 745 to 2225.
  for (const Case& c : cases) {
    PlotPageMapping m;
    // 2100 and 2970 are the printable width and height of A4 in tenths of a millimetre.
    ASSERT_TRUE(MapPlotToPage(c.map, c.page, 2100, 2970, c.equal, c.centre, m)) << c.legend;
    EXPECT_EQ(m.scaleX, c.scaleX) << c.legend;
    EXPECT_EQ(m.scaleY, c.scaleY) << c.legend;
    for (const Point& p : c.points) {
      int64_t x = -1, y = -1;
      // PagePoint answers false for a position outside the map, and x and y are compared only when
      // it lands.
      EXPECT_EQ(PagePoint(m, p.latitude, p.longitude, x, y), p.lands) << c.legend;
      if (p.lands) {
        EXPECT_EQ(x, p.x) << c.legend;
        EXPECT_EQ(y, p.y) << c.legend;
      }
    }
  }
  // Nothing divides by zero: an empty page or printable area is no mapping.
  PlotPageMapping m;
  // The first two calls have no page width. The third has its map's top south of its bottom.
  EXPECT_FALSE(MapPlotToPage({kDegree, 0, 0, kDegree}, {100, 100, 100, 200}, 2100, 2970, true, false, m));
  EXPECT_FALSE(MapPlotToPage({kDegree, 0, 0, kDegree}, {0, 0, 0, 0}, 0, 0, true, true, m));
  EXPECT_FALSE(MapPlotToPage({0, 0, kDegree, kDegree}, {0, 0, 100, 100}, 2100, 2970, true, false, m));
}

// PrintDotSquares returns how many squares it filled: one for a single channel, four for
// kPlotChannelAll. A square of size 10 spans 5 tenths each way from the point. A size of 7 spans
// 697 to 704 across and 796 to 803 down, so the odd tenth goes to the right and upward.
TEST_F(PrintPlotTest, DotSquaresAndColours) {
  // The channel index counts from 0 while the messages count from 1. The breaks run from high to
  // low.
  const DotColouring single{1, {80, 60, 40}};
  const uint8_t raw[4] = {90, 70, 50, 10};
  PrintSquare squares[4];
  ASSERT_EQ(PrintDotSquares(gCal, 700, 800, 10, raw, single, squares), 1);
  EXPECT_EQ(squares[0].rect, (PrintRect{695, 795, 705, 805}));
  EXPECT_EQ(squares[0].colour, kColourMid) << "channel 2 reads 70";
  ASSERT_EQ(PrintDotSquares(gCal, 700, 800, 7, raw, single, squares), 1);
  EXPECT_EQ(squares[0].rect, (PrintRect{697, 796, 704, 803}));

  struct Case {
    int32_t channel;
    int colour;
  } channels[] = {{0, kColourHigh}, {2, kColourLow}, {3, kColourNone}, {kPlotChannelBest, kColourHigh}};
  for (const Case& c : channels) {
    PrintDotSquares(gCal, 0, 0, 10, raw, {c.channel, {80, 60, 40}}, squares);
    EXPECT_EQ(squares[0].colour, c.colour) << c.channel;
  }
  // A reading equal to a break takes the lower colour.
  const uint8_t onBreak[4] = {60, 60, 60, 60};
  PrintDotSquares(gCal, 0, 0, 10, onBreak, {0, {80, 60, 40}}, squares);
  EXPECT_EQ(squares[0].colour, kColourLow);

  // Each of the four squares is full size and has the point as one corner, so together they cover
  // a 20 by 20 block centred on it.
  ASSERT_EQ(PrintDotSquares(gCal, 700, 800, 10, raw, {kPlotChannelAll, {80, 60, 40}}, squares), 4);
  // y grows downward here: channels 1 and 2 below the point, 3 and 4 above it.
  const PrintSquare all[4] = {{{690, 800, 700, 810}, kColourHigh},
                              {{700, 800, 710, 810}, kColourMid},
                              {{690, 790, 700, 800}, kColourLow},
                              {{700, 790, 710, 800}, kColourNone}};
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(squares[k].rect, all[k].rect) << "channel " << k + 1;
    EXPECT_EQ(squares[k].colour, all[k].colour) << "channel " << k + 1;
  }
}

// Every refusal must return false and leave exactly one Stop message owned by the active dialog.
// The two records sit on the typed corners, so every area but the last has records in it.
// Latitudes past 90 degrees, longitudes past 180, and maps with no width or with top south of
// bottom are invalid co-ordinates. Page texts are measured against the printable width and height
// in millimetres.
TEST_F(PrintPlotTest, WhatOkRefuses) {
  Put(0, -33 * kDegree, 151 * kDegree);
  Put(1, -34 * kDegree, 152 * kDegree);
  const std::vector<std::string> page = {"10", "10", "200", "280"};
  struct Case {
    const char* legend;
    PrintPlotBoxState box;
    PrintablePage printable;
    const char* message;
  } cases[] = {
      {"an empty position", Typed({"", "151 E", "34 S", "152 E"}, page), kA4, "Co-ordinates are invalid"},
      {"no number", Typed({"abc", "151 E", "34 S", "152 E"}, page), kA4, "Co-ordinates are invalid"},
      {"north of the pole", Typed({"90 0 1 N", "151 E", "34 S", "152 E"}, page), kA4,
       "Co-ordinates are invalid"},
      {"past 180 degrees", Typed({"33 S", "151 E", "34 S", "180 0 0.001 E"}, page), kA4,
       "Co-ordinates are invalid"},
      {"thousand degrees", Typed({"1000 0 0", "151 E", "34 S", "152 E"}, page), kA4,
       "Co-ordinates are invalid"},
      {"top below bottom", Typed({"34 S", "151 E", "33 S", "152 E"}, page), kA4, "Co-ordinates are invalid"},
      {"an empty width", Typed({"33 S", "151 E", "34 S", "151 E"}, page), kA4, "Co-ordinates are invalid"},
      {"page inverted", Typed({"33 S", "151 E", "34 S", "152 E"}, {"200", "10", "10", "280"}), kA4,
       "Co-ordinates are invalid"},
      {"page of no height", Typed({"33 S", "151 E", "34 S", "152 E"}, {"10", "50", "200", "50"}), kA4,
       "Co-ordinates are invalid"},
      {"page text no number", Typed({"33 S", "151 E", "34 S", "152 E"}, {"10", "10", "20x", "280"}), kA4,
       "Co-ordinates are invalid"},
      {"past the page's width", Typed({"33 S", "151 E", "34 S", "152 E"}, {"10", "10", "211", "280"}), kA4,
       "The defined print area does not fit on the page"},
      {"above the page", Typed({"33 S", "151 E", "34 S", "152 E"}, {"10", "-1", "200", "280"}), kA4,
       "The defined print area does not fit on the page"},
      {"a page number too large to multiply",
       Typed({"33 S", "151 E", "34 S", "152 E"}, {"10", "10", "922337203685477580", "280"}), kA4,
       "The defined print area does not fit on the page"},
      {"a millimetre wider than the printable area shown",
       Typed({"33 S", "151 E", "34 S", "152 E"}, {"0", "0", "198", "284"}), kA4WithMargins,
       "The defined print area does not fit on the page"},
      {"a millimetre taller than the printable area shown",
       Typed({"33 S", "151 E", "34 S", "152 E"}, {"0", "0", "197", "285"}), kA4WithMargins,
       "The defined print area does not fit on the page"},
      {"an area with no record", Typed({"10 N", "10 E", "9 N", "11 E"}, page), kA4,
       "There is nothing to print"},
  };
  for (const Case& c : cases) {
    // Forget clears the shell's recorded messages, so each case counts only its own.
    shell.Forget();
    PrintPlotPlan plan{};
    EXPECT_FALSE(PrintPlotBoxOk(c.box, c.printable, nullptr, plan)) << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u) << c.legend;
    EXPECT_EQ(shell.Messages()[0].text, c.message) << c.legend;
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Stop) << c.legend;
    EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog) << c.legend;
  }
  // Reading the dot size with "-" as the default still gives "-", so nothing was written.
  EXPECT_EQ(ReadSettingText("Plot scale", "Dot size", "-"), "-") << "a refused OK stores no dot size";

  // Without a Plot window there is no displayed area; records all at one place have no area.
  PrintPlotBoxState displayed = Typed({"", "", "", ""}, page);
  displayed.area = PlotAreaChoice::Displayed;
  shell.Forget();
  PrintPlotPlan plan{};
  // Passing null as the displayed area gives the Plot window message.
  EXPECT_FALSE(PrintPlotBoxOk(displayed, kA4, nullptr, plan));
  EXPECT_EQ(shell.Messages().at(0).text, "Plot window is not currently displayed");
  PrintPlotBoxState entire = displayed;
  entire.area = PlotAreaChoice::Entire;
  // Moving record 1 onto record 0 shrinks the records' bounding box to a point, which has no area.
  Put(1, -33 * kDegree, 151 * kDegree);
  shell.Forget();
  EXPECT_FALSE(PrintPlotBoxOk(entire, kA4, nullptr, plan));
  EXPECT_EQ(shell.Messages().at(0).text, "There is nothing to print");
  // Along one parallel: a line, printed across the page.
  Put(1, -33 * kDegree, 152 * kDegree);
  shell.Forget();
  ASSERT_TRUE(PrintPlotBoxOk(entire, kA4, nullptr, plan));
  EXPECT_EQ(plan.map.top, plan.map.bottom);
  PlotPageMapping mapping;
  // The plan is mapped as the job would map it, with equal scales and centring, and a zero-height
  // map still yields a mapping.
  ASSERT_TRUE(MapPlotToPage(plan.map, plan.page, 2100, 2970, true, true, mapping));
  int64_t x, y;
  ASSERT_TRUE(PagePoint(mapping, -33 * kDegree, 152 * kDegree, x, y));
  EXPECT_EQ(y, 2970 / 2) << "the line runs across the middle of the page";
}

TEST_F(PrintPlotTest, WhatOkAcceptsAndStores) {
  Put(0, -33 * kDegree, 151 * kDegree);
  Put(1, -34 * kDegree, 152 * kDegree);
  // Records exactly on the edges of the typed area count, as Fit entire area's do.
  PrintPlotBoxState box = Typed({"33 S", "151 E", "34 S", "152 0 0 E"}, {"20", "30", "120", "130"}, true);
  box.dotSize = "500";
  box.equalScales = false;
  // AnswerNext queues Yes for the confirmation box that the confirm flag asks for. The box shows
  // each position with five decimals of minutes and the page corners in millimetres.
  shell.AnswerNext(Answer::Yes);
  PrintPlotPlan plan{};
  ASSERT_TRUE(PrintPlotBoxOk(box, {210, 297, 0, 0}, nullptr, plan));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text,
            "Map area:\n\t33 0.00000 S, 151 0.00000 E\n\t34 0.00000 S, 152 0.00000 E\nPage area:\n\t20 x 30 "
            "mm\n\t120 x "
            "130 mm\n\nIs this correct?");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
  EXPECT_EQ(plan.map.top, -33 * kDegree);
  EXPECT_EQ(plan.map.right, 152 * kDegree);
  // Millimetres become tenths, so 20 and 30 give 200 and 300.
  EXPECT_EQ(plan.page, (PrintRect{200, 300, 1200, 1300}));
  EXPECT_FALSE(plan.centre);
  EXPECT_FALSE(plan.equalScales);
  EXPECT_EQ(plan.dotSize, 100) << "500 is limited to 100";
  // The typed texts are stored as typed, "152 0 0 E" included. The dot size is stored after
  // limiting, and Aspect 1:1 holds the equal-scales flag.
  EXPECT_NE(SettingsText().find(
                "[Plot scale]\nTL Lat=33 S\nTL X=20\nTL Long=151 E\nTL Y=30\nBR Lat=34 S\nBR X=120\n"
                "BR Long=152 0 0 E\nBR Y=130\nDot size=100\nAspect 1:1=0\nConfirm=1\n"),
            std::string::npos)
      << SettingsText();

  // The printer's margins: millimetres are measured from the printable area's corner, and
  // the whole area the dialog shows is taken.
  EXPECT_EQ(PrintableAreaText(kA4WithMargins), "Printable area: 197 x 284 mm");
  box.pageText[0] = box.pageText[1] = "0";
  box.pageText[2] = "197";
  box.pageText[3] = "284";
  box.confirm = false;
  box.dotSize = "0";
  ASSERT_TRUE(PrintPlotBoxOk(box, kA4WithMargins, nullptr, plan));
  // Page corners count from the printable area's corner, so 197 by 284 mm fills it exactly as 1970
  // by 2840 tenths.
  EXPECT_EQ(plan.page, (PrintRect{0, 0, 1970, 2840}));
  EXPECT_EQ(plan.dotSize, 1) << "0 becomes 1";

  // Answering No keeps the dialog open.
  box.confirm = true;
  shell.AnswerNext(Answer::No);
  EXPECT_FALSE(PrintPlotBoxOk(box, kA4, nullptr, plan));

  // Fit entire area: the records' bounding box on the whole printable area, centred.
  PrintPlotBoxState entire = box;
  entire.area = PlotAreaChoice::Entire;
  entire.confirm = false;
  // An unreadable dot size falls back to 1, as 0 does.
  entire.dotSize = "abc";
  ASSERT_TRUE(PrintPlotBoxOk(entire, kA4, nullptr, plan));
  EXPECT_EQ(plan.map.top, -33 * kDegree);
  EXPECT_EQ(plan.map.bottom, -34 * kDegree);
  EXPECT_EQ(plan.map.left, 151 * kDegree);
  EXPECT_EQ(plan.page, (PrintRect{0, 0, 2100, 2970}));
  EXPECT_TRUE(plan.centre);
  EXPECT_EQ(plan.dotSize, 1);
}

// DisplayedPlotArea holds the view's centre latitude and longitude, its milliseconds per pixel,
// and its width and height in pixels. The map reaches half of each size times the scale either
// side of the centre: 200 pixels × 1000 = 200,000 north and south, and 300 × 1000 east and west.
// The result is held to ±90 and ±180 degrees.
TEST_F(PrintPlotTest, TheDisplayedAreaIsThePlotsViewInSixtyFourBits) {
  Put(0, 0, 0);
  struct Case {
    const char* legend;
    DisplayedPlotArea shown;
    MapRect map;
  } cases[] = {
      {"a small view",
       {-33 * kDegree, 151 * kDegree, 1000, 600, 400},
       {-33 * kDegree + 200'000, 151 * kDegree - 300'000, -33 * kDegree - 200'000, 151 * kDegree + 300'000}},
      // 1000 pixels of 5,000,000 milliseconds overflow 32 bits: held to the world instead.
      {"the whole world and more",
       {0, 0, 5'000'000, 1000, 800},
       {324'000'000, -648'000'000, -324'000'000, 648'000'000}},
  };
  for (const Case& c : cases) {
    PrintPlotBoxState box = Typed({"", "", "", ""}, {"", "", "", ""});
    box.area = PlotAreaChoice::Displayed;
    PrintPlotPlan plan{};
    // A displayed area takes the whole printable area as its page.
    ValidatePlotAreas(box, kA4, &c.shown, plan);
    EXPECT_EQ(plan.map.top, c.map.top) << c.legend;
    EXPECT_EQ(plan.map.left, c.map.left) << c.legend;
    EXPECT_EQ(plan.map.bottom, c.map.bottom) << c.legend;
    EXPECT_EQ(plan.map.right, c.map.right) << c.legend;
    EXPECT_EQ(plan.page, (PrintRect{0, 0, 2100, 2970})) << c.legend;
  }
}

// With no settings written, the texts read "0", both flags are set and the dot size is 10. Texts
// longer than their fields are cut, so 40 characters of TL Lat keep 31 and 20 characters of BR X
// keep 15.
TEST_F(PrintPlotTest, SettingsAndTheDotSizeSpinBar) {
  const PrintPlotSettings unset = ReadPrintPlotSettings();
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(unset.mapText[k], "0");
    EXPECT_EQ(unset.pageText[k], "0");
  }
  EXPECT_TRUE(unset.confirm);
  EXPECT_TRUE(unset.equalScales);
  EXPECT_EQ(unset.dotSize, 10);
  WriteSetting("Plot scale", "TL Lat", std::string(40, '1').c_str());
  WriteSetting("Plot scale", "BR X", std::string(20, '2').c_str());
  const PrintPlotSettings held = ReadPrintPlotSettings();
  EXPECT_EQ(held.mapText[0], std::string(31, '1'));
  EXPECT_EQ(held.pageText[2], std::string(15, '2'));

  // StepPrintDotSize works from the edit's text. Stepping up from 100 stays at 100, and stepping
  // down from 1 or 2 gives 1. Unreadable text or 0 gives 1 in either direction. 500 stays at 500
  // going up and becomes 499 going down.
  struct Step {
    const char* edit;
    bool up;
    int32_t value;
  } steps[] = {{"10", true, 11},   {"10", false, 9},   {"99", true, 100}, {"100", true, 100},
               {"1", false, 1},    {"2", false, 1},    {"0", true, 1},    {"abc", true, 1},
               {"500", true, 500}, {"500", false, 499}};
  for (const Step& s : steps)
    EXPECT_EQ(StepPrintDotSize(s.edit, s.up), s.value) << s.edit << (s.up ? " up" : " down");
}

// The plan puts one degree square onto 100 mm from (20, 30) mm with a dot size of 20. The middle
// record lands at 700, 800 and the corner record at 200, 300, each drawn 10 tenths either way. The
// record off the map draws nothing. Channel 1 with breaks of 80, 60 and 40 colours 90 High and 30
// None.
TEST_F(PrintPlotTest, AWholeJobOnARecordingPrinter) {
  Put(0, -33 * kDegree - kDegree / 2, 151 * kDegree + kDegree / 2, 90);  // the middle of the map
  Put(1, 10 * kDegree, 10 * kDegree, 90);                                // off the map
  Put(2, -33 * kDegree, 151 * kDegree, 30);                              // its top-left corner
  PrintPlotPlan plan{
      {-33 * kDegree, 151 * kDegree, -34 * kDegree, 152 * kDegree}, {200, 300, 1200, 1300}, false, true, 20};
  test::FakePrintTarget printer;
  ASSERT_TRUE(PrintPlot(gSurvey, gCal, printer, plan, kA4, {0, {80, 60, 40}}));
  // The recording printer lists its calls in order: the progress box opens before the document
  // starts and closes after it ends.
  EXPECT_EQ(printer.Sequence(),
            (std::vector<std::string>{"OpenProgress", "Page 1", "Status Initalising...",
                                      "StartDocument ORVANE - Plot", "Status Starting...", "StartPage",
                                      "Status Completing...", "EndPage", "EndDocument", "CloseProgress"}));
  ASSERT_EQ(printer.squares.size(), 2u);
  EXPECT_EQ(printer.squares[0].rect, (PrintRect{690, 790, 710, 810}));
  EXPECT_EQ(printer.squares[0].colour, kColourHigh);
  EXPECT_EQ(printer.squares[1].rect, (PrintRect{190, 290, 210, 310}));
  EXPECT_EQ(printer.squares[1].colour, kColourNone);
  // The busy pointer goes on for the job and off after it.
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));

  // A dot the printer cannot draw is told in the progress box; the job goes on.
  test::FakePrintTarget failing;
  failing.squaresFail = true;
  EXPECT_TRUE(PrintPlot(gSurvey, gCal, failing, plan, kA4, {0, {80, 60, 40}}));
  // There is one error status for each record on the map, and the job still returns true.
  EXPECT_EQ(std::count(failing.calls.begin(), failing.calls.end(), "Status Error drawing page"), 2);

  // A printer that reports no printable area has nothing to print on.
  shell.Forget();
  test::FakePrintTarget tiny;
  // An all-zero printable area is refused with one Exclamation message, before anything is asked
  // of the printer.
  EXPECT_FALSE(PrintPlot(gSurvey, gCal, tiny, plan, {0, 0, 0, 0}, {0, {80, 60, 40}}));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Sorry, could not retrieve default printer information");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
  EXPECT_TRUE(tiny.calls.empty());

  test::FakePrintTarget cancelled;
  // With this cancel point only one square is drawn. The job returns false and finishes by
  // aborting the document.
  cancelled.cancelBeforeRecord = 1;
  EXPECT_FALSE(PrintPlot(gSurvey, gCal, cancelled, plan, kA4, {0, {80, 60, 40}}));
  EXPECT_EQ(cancelled.squares.size(), 1u);
  const std::vector<std::string> sequence = cancelled.Sequence();
  EXPECT_EQ(std::vector<std::string>(sequence.end() - 3, sequence.end()),
            (std::vector<std::string>{"Status Aborting...", "AbortDocument", "CloseProgress"}));
}

}  // namespace
}  // namespace orvane
