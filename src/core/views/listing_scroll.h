#pragma once
// The Listing's scrolling: which record is on its first line after a scroll-bar action,
// where the scroll bar's thumb sits (0 to 100), and what must be drawn again after the
// first line or the record count changed.

#include "views/listing_layout.h"

namespace orvane {

constexpr int kListingScrollRange = 100;

enum class ListingScrollAction { LineUp, LineDown, PageUp, PageDown, Thumb, Top, Bottom };

// The first line shows the record after which one spare line stays below the last record:
// top index at most record count - page lines + 1, and at least 0.
int ClampListingTop(int topIndex, int recordCount, int pageLines);

// The top index after a scroll-bar action; thumb is the thumb's place 0 to 100.
int ListingScrollTarget(ListingScrollAction action, int topIndex, int recordCount, int pageLines, int thumb);

// The thumb's place for a top index: 0 while every record fits on the page.
int ListingScrollPos(int topIndex, int recordCount, int pageLines);

// True when the top index shows the last page, the one a new record is kept in view on.
bool ListingShowsEndOf(int topIndex, int recordCount, int pageLines);

// The top index after a record was appended: one further when the end was in view.
int ListingTopAfterAppend(int topIndex, bool endWasInView);

// What the window shows: its top index (clamped) and the record count it drew.
struct ListingShown {
  int topIndex;
  int recordCount;
};

// What to draw again to go from one shown state to another. A move of exactly one line
// scrolls the body's pixels and draws the line it uncovers; records that were not there
// before are drawn on their rows; anything else draws the whole body again.
struct ListingRepaint {
  bool wholeBody;
  int scrollLines;  // +1: the rows move up a line (top index one further); -1: down
  int firstRow;     // rows of records that are new, first..last; none when first > last
  int lastRow;
  bool footer;  // the record count it shows changed
};
ListingRepaint PlanListingRepaint(ListingShown before, ListingShown after, int pageLines);

// The pixels a one-line scroll moves (the body, one pixel inside its top and bottom) and
// the strip it uncovers, which is then drawn again, down to the footer's line.
PixelRect ListingScrollRect(const ListingLayout& layout);
PixelRect ListingUncoveredStrip(const ListingLayout& layout, int scrollLines);

}  // namespace orvane
