// The Listing's layout, its rows, the record under the pointer and its scrolling, against
// values worked out by hand.

#include <gtest/gtest.h>

#include "views/listing_layout.h"
#include "views/listing_scroll.h"

namespace orvane {
namespace {

// 500 by 300 pixels with a 16-pixel font: header 0..18, body 18..282 (16 whole lines and
// a part), footer 283..299; columns at 0, 100, 200, 300, 350, 400, 450, 500.
const ListingLayout kWide = ComputeListingLayout({0, 0, 500, 300}, 16);

// Compares the four edges one at a time, so a failure names the edge that differs and carries the
// case's legend.
void ExpectRect(const PixelRect& got, const PixelRect& want, const char* legend) {
  EXPECT_EQ(got.left, want.left) << legend;
  EXPECT_EQ(got.top, want.top) << legend;
  EXPECT_EQ(got.right, want.right) << legend;
  EXPECT_EQ(got.bottom, want.bottom) << legend;
}

// In every case the header is the line height plus two pixels tall, and the footer is one line
// tall, inset one pixel left, right and bottom. The body runs from the header's bottom to one
// pixel above the footer. pageLines counts the whole lines in it: (282 - 18) / 16 = 16, (179 - 21)
// / 19 = 8, (108 - 32) / 10 = 7. Column edges sit at 0, 2, 4, 6, 7, 8, 9 and 10 tenths of the
// width past the client's left edge.
TEST(ListingLayoutTest, BandsColumnsAndPageAtSeveralSizes) {
  struct Case {
    const char* legend;
    PixelRect client;
    int lineHeight;
    PixelRect header;
    PixelRect footer;
    int columnX[8];
    int columnTop;
    int columnBottom;
    int pageLines;
  } cases[] = {
      {"500 x 300, h 16",
       {0, 0, 500, 300},
       16,
       {0, 0, 500, 18},
       {1, 283, 499, 299},
       {0, 100, 200, 300, 350, 400, 450, 500},
       18,
       282,
       16},
      // Widths that do not divide by ten truncate each product.
      {"333 x 200, h 19",
       {0, 0, 333, 200},
       19,
       {0, 0, 333, 21},
       {1, 180, 332, 199},
       {0, 66, 133, 199, 233, 266, 299, 333},
       21,
       179,
       8},
      {"offset client",
       {10, 20, 110, 120},
       10,
       {10, 20, 110, 32},
       {11, 109, 109, 119},
       {10, 30, 50, 70, 80, 90, 100, 110},
       32,
       108,
       7},
      // Shrunk to less than a header and a footer: no lines, never a negative page.
      {"50 x 30, h 16",
       {0, 0, 50, 30},
       16,
       {0, 0, 50, 18},
       {1, 13, 49, 29},
       {0, 10, 20, 30, 35, 40, 45, 50},
       18,
       12,
       0},
      {"a font of no height counts as one pixel",
       {0, 0, 100, 50},
       0,
       {0, 0, 100, 3},
       {1, 48, 99, 49},
       {0, 20, 40, 60, 70, 80, 90, 100},
       3,
       47,
       44},
  };
  for (const Case& c : cases) {
    const ListingLayout layout = ComputeListingLayout(c.client, c.lineHeight);
    ExpectRect(layout.header, c.header, c.legend);
    ExpectRect(layout.footer, c.footer, c.legend);
    // Reads kListingColumns + 1 edges, so the last one checked is the right edge of the last
    // column.
    for (int k = 0; k <= kListingColumns; ++k)
      EXPECT_EQ(layout.columnX[k], c.columnX[k]) << c.legend << " x" << k;
    EXPECT_EQ(layout.columnTop, c.columnTop) << c.legend;
    EXPECT_EQ(layout.columnBottom, c.columnBottom) << c.legend;
    EXPECT_EQ(layout.pageLines, c.pageLines) << c.legend;
  }
}

// 500 pixels wide: the plain columns where each meets its least width; a column short of
// it takes it and the others share the rest, again and again; least widths adding up to
// more than the window lie side by side, scrolled.
TEST(ListingLayoutTest, ColumnsAtLeastTheirLeastWidths) {
  // least holds each column's least width, and scrollX is how far the columns are shifted left.
  struct Case {
    const char* legend;
    ListingColumnWidths least;
    int scrollX;
    int columnX[kListingColumns + 1];
  } cases[] = {
      {"every share enough", {{100, 100, 100, 50, 50, 50, 50}}, 0, {0, 100, 200, 300, 350, 400, 450, 500}},
      {"a long channel name", {{0, 0, 0, 0, 0, 80, 0}}, 0, {0, 93, 186, 280, 326, 373, 453, 500}},
      {"held in turn", {{0, 0, 0, 48, 48, 48, 90}}, 0, {0, 88, 177, 266, 314, 362, 410, 500}},
      {"wider than the window",
       {{120, 110, 110, 60, 60, 60, 60}},
       30,
       {-30, 90, 200, 310, 370, 430, 490, 550}},
  };
  for (const Case& c : cases) {
    // For "a long channel name", column 5 takes 80 and the other 420 pixels are split in the plain
    // 100:100:100:50:50:50 proportions, giving edges of about 93.3, 186.7 and so on, truncated.
    // For "held in turn", column 6 takes 90. The 410 left would give the 50-wide columns only
    // 45.6, so they take 48 each, and the three wide columns share 266, about 88.7 each. For
    // "wider than the window", the widths add up to 580 and start at -scrollX.
    const ListingLayout layout = ComputeListingLayout({0, 0, 500, 300}, 16, c.least, c.scrollX);
    for (int k = 0; k <= kListingColumns; ++k)
      EXPECT_EQ(layout.columnX[k], c.columnX[k]) << c.legend << " x" << k;
    // The header follows the columns, so when they are scrolled it spans from -30 to 550, past
    // both window edges.
    ExpectRect(layout.header, {c.columnX[0], 0, c.columnX[kListingColumns], 18}, c.legend);
    // The content width is the sum of the columns as laid out, 580 in the scrolled case.
    EXPECT_EQ(ListingContentWidth(500, c.least), c.columnX[kListingColumns] - c.columnX[0]) << c.legend;
  }
}

// Row r's band starts at 18 + (r - 1) * 16, and every band and cell is cut at the body's bottom,
// 282. A body cell is the band inset by one pixel left, top and right and by two at the bottom. An
// empty or off-page row range gives the all-zero rect. The scroll rect is the body less one pixel
// at its top and bottom. A one-line scroll down uncovers 16 pixels above that rect's bottom (281 -
// 16 = 265) down to the body's end.
TEST(ListingLayoutTest, CellsAndRowBands) {
  struct Case {
    const char* legend;
    PixelRect got;
    PixelRect want;
  } cases[] = {
      {"column 2", ListingColumnRect(kWide, 2), {200, 18, 300, 282}},
      {"body", ListingBodyRect(kWide), {0, 18, 500, 282}},
      {"title of column 3", ListingHeaderCell(kWide, 3), {300, 1, 350, 17}},
      {"footer cell 0", ListingFooterCell(kWide, 0), {1, 283, 100, 299}},
      {"footer cell 6 stops inside the frame", ListingFooterCell(kWide, 6), {451, 283, 499, 299}},
      {"row 1, column 0", ListingBodyCell(kWide, 1, 0), {1, 19, 99, 32}},
      {"row 2, column 6", ListingBodyCell(kWide, 2, 6), {451, 35, 499, 48}},
      {"row 17 is cut at the footer", ListingBodyCell(kWide, 17, 1), {101, 275, 199, 282}},
      {"band of row 1", ListingRowsBand(kWide, 1, 1), {0, 18, 500, 34}},
      {"band of rows 16 on", ListingRowsBand(kWide, 16, 40), {0, 258, 500, 282}},
      {"band of row 17", ListingRowsBand(kWide, 17, 17), {0, 274, 500, 282}},
      {"no rows", ListingRowsBand(kWide, 5, 4), {0, 0, 0, 0}},
      {"rows past the page", ListingRowsBand(kWide, 18, 20), {0, 0, 0, 0}},
      {"scrolled pixels", ListingScrollRect(kWide), {0, 19, 500, 281}},
      {"uncovered moving down the list", ListingUncoveredStrip(kWide, 1), {0, 265, 500, 282}},
      {"uncovered moving up the list", ListingUncoveredStrip(kWide, -1), {0, 19, 500, 35}},
  };
  for (const Case& c : cases) ExpectRect(c.got, c.want, c.legend);
  // A row's text starts at the top of its band: 18 for row 1 and 18 + 16 * 16 = 274 for row 17.
  EXPECT_EQ(ListingRowTextTop(kWide, 1), 18);
  EXPECT_EQ(ListingRowTextTop(kWide, 17), 274);
}

TEST(ListingLayoutTest, RowsMeetingAPaintedStrip) {
  struct Case {
    int top;
    int bottom;
    int first;
    int last;
  } cases[] = {
      {0, 300, 1, 17},     // everything: every drawn row
      {0, 18, 1, 0},       // the header alone: no row
      {282, 300, 1, 0},    // the footer alone
      {265, 282, 16, 17},  // the strip a one-line scroll uncovers
      {34, 35, 2, 2},     {33, 35, 1, 2},
  };
  for (const Case& c : cases) {
    const RowSpan span = ListingRowsMeeting(kWide, c.top, c.bottom);
    EXPECT_EQ(span.first, c.first) << c.top << ".." << c.bottom;
    EXPECT_EQ(span.last, c.last) << c.top << ".." << c.bottom;
  }
}

// Inside the body, the record is top + (y - 18) / 16. At y 281 that is 10 + 263 / 16 = 26. Pixel
// row 282 already belongs to the footer's line. A row past count - 1 gives -1: with 12 records
// from top 10, y 50 falls on record 12.
TEST(ListingLayoutTest, TheRecordUnderThePointerIsOnlyADrawnRecordRow) {
  struct Case {
    const char* legend;
    int y;
    int top;
    int count;
    int expected;
  } cases[] = {
      {"top pixel rows of the window", 0, 10, 30, -1},
      {"header text", 5, 10, 30, -1},
      {"header's last pixel row", 17, 10, 30, -1},
      {"first row", 18, 10, 30, 10},
      {"first row's last pixel", 33, 10, 30, 10},
      {"second row", 34, 10, 30, 11},
      {"the part row above the footer", 281, 10, 30, 26},
      {"the footer's line", 282, 10, 30, -1},
      {"the footer", 290, 10, 30, -1},
      {"below the window", 400, 10, 30, -1},
      {"the last record", 49, 10, 12, 11},
      {"empty space below the last record", 50, 10, 12, -1},
      {"an empty store", 18, 0, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(ListingRecordAt(kWide, c.y, c.top, c.count), c.expected) << c.legend;
}

// The last top index is count - pageLines + 1, and never below zero, so the last page leaves one
// line blank. A page is the 16 lines: 10 + 16 = 26 and 50 - 16 = 34. The thumb's 0..100 maps onto
// 0..85 and is truncated: 33 * 85 / 100 = 28.05 gives 28, and 50 gives 42.5, so 42. A thumb past
// 100 is held at 85.
TEST(ListingScrollTest, EveryActionEndsOnAPageThatKeepsOneSpareLine) {
  using A = ListingScrollAction;
  struct Case {
    const char* legend;
    A action;
    int top;
    int count;
    int thumb;
    int expected;
  } cases[] = {
      // 100 records on 16 lines: the last top index is 85.
      {"line up at the top", A::LineUp, 0, 100, 0, 0},
      {"line up", A::LineUp, 40, 100, 0, 39},
      {"line down", A::LineDown, 0, 100, 0, 1},
      {"line down at the end", A::LineDown, 85, 100, 0, 85},
      {"page down", A::PageDown, 10, 100, 0, 26},
      {"page down past the end", A::PageDown, 80, 100, 0, 85},
      {"page up past the top", A::PageUp, 10, 100, 0, 0},
      {"page up", A::PageUp, 50, 100, 0, 34},
      {"thumb at 0", A::Thumb, 50, 100, 0, 0},
      {"thumb at 33", A::Thumb, 0, 100, 33, 28},
      {"thumb at 50", A::Thumb, 0, 100, 50, 42},
      {"thumb at 100", A::Thumb, 0, 100, 100, 85},
      {"thumb past its range", A::Thumb, 0, 100, 250, 85},
      {"top", A::Top, 60, 100, 0, 0},
      {"bottom", A::Bottom, 0, 100, 0, 85},
      // 17 records: the last page starts at record 2.
      {"bottom of 17 records", A::Bottom, 0, 17, 0, 2},
      // Fewer records than lines: the list never moves.
      {"bottom of 10 records", A::Bottom, 0, 10, 0, 0},
      {"line down in 10 records", A::LineDown, 0, 10, 0, 0},
      {"thumb in 10 records", A::Thumb, 0, 10, 100, 0},
      {"empty store", A::PageDown, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ListingScrollTarget(c.action, c.top, c.count, 16, c.thumb), c.expected) << c.legend;
  }
}

// ListingScrollPos is the inverse mapping, truncated: 42 * 100 / 85 = 49.4 gives 49. With 18
// records the last top is 3, and it maps to 100.
TEST(ListingScrollTest, ClampAndThumbPlace) {
  struct Case {
    int top;
    int count;
    int clamped;
    int thumb;
  } cases[] = {
      {0, 100, 0, 0},
      {42, 100, 42, 49},
      {85, 100, 85, 100},
      {95, 100, 85, 100},
      {-3, 100, 0, 0},
      {90, 5, 0, 0},
      {3, 17, 2, 0},  // page lines + 1 records or fewer: the thumb stays
                      // at 0
      {3, 18, 3, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClampListingTop(c.top, c.count, 16), c.clamped) << c.top << " of " << c.count;
    EXPECT_EQ(ListingScrollPos(c.clamped, c.count, 16), c.thumb) << c.top << " of " << c.count;
  }
}

// The loop's count is the number of records before each append. ListingShowsEndOf is asked before
// the append, and ListingTopAfterAppend moves the top on by one only when it says yes.
TEST(ListingScrollTest, RecordingKeepsTheNewestRecordOnTheLastLineButOne) {
  // Four lines a page: top index t shows records t.. on rows 1..; appending follows the
  // end from the moment the last record is on line 3.
  const int pageLines = 4;
  const int expectedTop[] = {0, 0, 0, 1, 2, 3, 4};  // after the 1st .. 7th record
  int top = 0;
  for (int count = 0; count < 7; ++count) {
    top = ListingTopAfterAppend(top, ListingShowsEndOf(top, count, pageLines));
    EXPECT_EQ(top, expectedTop[count]) << "after record " << count + 1;
    // Following the end never takes the top past the last top index that ClampListingTop allows.
    EXPECT_EQ(ClampListingTop(top, count + 1, pageLines), top);
  }
  // Scrolled back, the list stays where the user put it.
  EXPECT_EQ(ListingTopAfterAppend(1, ListingShowsEndOf(1, 7, pageLines)), 1);
}

// ListingShown holds the top index and the record count. A change of top by more than one line, or
// a drop in count, redraws the whole body. A one-line change of top scrolls instead. New records
// on the page redraw just their rows: in the "kept in view" case, the new record 100 lands on row
// 100 - 86 + 1 = 15. The footer is redrawn in every case here whose count changed, and in no
// other.
TEST(ListingScrollTest, WhatIsDrawnAgainAfterAChange) {
  struct Case {
    const char* legend;
    ListingShown before;
    ListingShown after;
    bool whole;
    int scroll;
    int firstRow;
    int lastRow;
    bool footer;
  } cases[] = {
      {"nothing moved or came: a change of contents", {5, 40}, {5, 40}, true, 0, 1, 0, false},
      {"a record went", {5, 40}, {5, 39}, true, 0, 1, 0, true},
      {"two lines at once", {5, 40}, {7, 40}, true, 0, 1, 0, false},
      {"one line down", {10, 100}, {11, 100}, false, 1, 1, 0, false},
      {"one line up", {10, 100}, {9, 100}, false, -1, 1, 0, false},
      {"a record on the page", {0, 4}, {0, 5}, false, 0, 5, 5, true},
      {"two records on the page", {0, 3}, {0, 5}, false, 0, 4, 5, true},
      {"a record kept in view", {85, 100}, {86, 101}, false, 1, 15, 15, true},
      {"a record below the page", {0, 50}, {0, 51}, false, 0, 1, 0, true},
  };
  for (const Case& c : cases) {
    const ListingRepaint plan = PlanListingRepaint(c.before, c.after, 16);
    EXPECT_EQ(plan.wholeBody, c.whole) << c.legend;
    EXPECT_EQ(plan.footer, c.footer) << c.legend;
    // When the whole body is redrawn, the scroll and row fields are not checked.
    if (c.whole) continue;
    EXPECT_EQ(plan.scrollLines, c.scroll) << c.legend;
    EXPECT_EQ(plan.firstRow, c.firstRow) << c.legend;
    EXPECT_EQ(plan.lastRow, c.lastRow) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
