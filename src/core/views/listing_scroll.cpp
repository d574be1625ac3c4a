/*
 * Computes the Listing's scrolling from the top index, the record count and the page's line count
 * alone, with no state of its own. The last allowed top, count - page lines + 1, keeps one spare
 * line below the last record, and every scroll target is clamped to it and to 0.
 * PlanListingRepaint compares two shown states and chooses between a one-line pixel scroll with
 * new rows drawn and a redraw of the whole body.
 */
#include "views/listing_scroll.h"

#include <algorithm>

namespace orvane {

int ClampListingTop(int topIndex, int recordCount, int pageLines) {
  // With 50 records and 20 page lines, the top index is at most 31: indices 31..49 fill rows 1..19
  // and row 20 stays spare. With fewer records than that the bound is negative and the top index
  // becomes 0.
  return std::max(std::min(topIndex, recordCount - pageLines + 1), 0);
}

int ListingScrollTarget(ListingScrollAction action, int topIndex, int recordCount, int pageLines, int thumb) {
  const int lastTop = recordCount - pageLines + 1;
  int top = topIndex;
  switch (action) {
    case ListingScrollAction::LineUp:
      top = topIndex - 1;
      break;
    case ListingScrollAction::LineDown:
      top = topIndex + 1;
      break;
    case ListingScrollAction::PageUp:
      top = topIndex - pageLines;
      break;
    case ListingScrollAction::PageDown:
      top = topIndex + pageLines;
      break;
    case ListingScrollAction::Thumb:
      // Thumb 50 with a last top of 31 gives 31 * 50 / 100 = 15.
      top = lastTop * std::clamp(thumb, 0, kListingScrollRange) / kListingScrollRange;
      break;
    case ListingScrollAction::Top:
      top = 0;
      break;
    case ListingScrollAction::Bottom:
      top = lastTop;
      break;
  }
  return ClampListingTop(top, recordCount, pageLines);
}

int ListingScrollPos(int topIndex, int recordCount, int pageLines) {
  if (recordCount <= pageLines + 1) return 0;
  // Top 15, 50 records and 20 lines give 15 * 100 / 31 = 48.
  return topIndex * kListingScrollRange / (recordCount - pageLines + 1);
}

bool ListingShowsEndOf(int topIndex, int recordCount, int pageLines) {
  return topIndex == recordCount - pageLines + 1;
}

int ListingTopAfterAppend(int topIndex, bool endWasInView) { return endWasInView ? topIndex + 1 : topIndex; }

ListingRepaint PlanListingRepaint(ListingShown before, ListingShown after, int pageLines) {
  // By default nothing is redrawn and the row range is empty (1 > 0); the footer is redrawn when
  // the count changed.
  ListingRepaint plan{false, 0, 1, 0, before.recordCount != after.recordCount};
  const int moved = after.topIndex - before.topIndex;
  const bool nothingNew = moved == 0 && after.recordCount == before.recordCount;
  // The same state again, fewer records, or a move of more than one line all redraw the whole
  // body.
  if (nothingNew || after.recordCount < before.recordCount || moved > 1 || moved < -1) {
    plan.wholeBody = true;
    return plan;
  }
  plan.scrollLines = moved;
  // Row r shows record top + r - 1; rows up to page lines + 1 are drawn.
  const int firstNew = before.recordCount;
  // With top 31 and 50 records before, and top 32 and 51 records after, firstNew and lastNew are
  // both 50, so only row 50 - 32 + 1 = 19 is drawn after a one-line scroll.
  const int lastNew = after.recordCount - 1;
  plan.firstRow = std::max(firstNew - after.topIndex + 1, 1);
  plan.lastRow = std::min(lastNew - after.topIndex + 1, pageLines + 1);
  if (plan.firstRow > plan.lastRow) {
    plan.firstRow = 1;
    plan.lastRow = 0;
  }
  return plan;
}

PixelRect ListingScrollRect(const ListingLayout& layout) {
  return {layout.columnX[0], layout.columnTop + 1, layout.client.right, layout.columnBottom - 1};
}

PixelRect ListingUncoveredStrip(const ListingLayout& layout, int scrollLines) {
  const PixelRect moved = ListingScrollRect(layout);
  const int h = layout.lineHeight;
  // Rows moving down uncover the top line, which is cut at the moved area's bottom.
  if (scrollLines < 0) return {moved.left, moved.top, moved.right, std::min(moved.top + h, moved.bottom)};
  if (scrollLines > 0)
    return {moved.left, std::max(moved.bottom - h, moved.top), moved.right, layout.columnBottom};
  return {};
}

}  // namespace orvane
