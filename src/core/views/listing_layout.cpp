#include "views/listing_layout.h"

#include <algorithm>

namespace orvane {
namespace {

// Right edges of the columns in tenths of the width: 20, 40, 60, 70, 80, 90 and 100 %.
constexpr int kColumnTenths[kListingColumns + 1] = {0, 2, 4, 6, 7, 8, 9, 10};

int Share(int column) { return kColumnTenths[column + 1] - kColumnTenths[column]; }

// Columns short of their least width at their share are held at it, and the others share
// the rest again, until none is short. Each round holds at least one more column, and one
// always stays free while the width holds every least width. With every least width met
// at once, the edges are left + width * tenths / 10, the plain proportional layout.
void PlaceColumns(int left, int width, const ListingColumnWidths& least, int (&x)[kListingColumns + 1]) {
  bool held[kListingColumns] = {};
  for (bool again = true; again;) {
    again = false;
    int rest = width;
    int shares = 0;
    for (int k = 0; k < kListingColumns; ++k) {
      if (held[k]) {
        rest -= least.least[k];
      } else {
        shares += Share(k);
      }
    }
    int before = 0;  // the shares of the free columns left of column k
    x[0] = left;
    for (int k = 0; k < kListingColumns; ++k) {
      int w = least.least[k];
      if (!held[k]) {
        const int after = before + Share(k);
        w = rest * after / shares - rest * before / shares;
        before = after;
        if (w < least.least[k]) held[k] = again = true;
      }
      x[k + 1] = x[k] + w;
    }
  }
}

}  // namespace

int ListingContentWidth(int viewWidth, const ListingColumnWidths& least) {
  int sum = 0;
  for (int w : least.least) sum += w;
  return std::max(viewWidth, sum);
}

ListingLayout ComputeListingLayout(PixelRect view, int lineHeight, const ListingColumnWidths& least,
                                   int scrollX) {
  ListingLayout layout{};
  const int h = std::max(lineHeight, 1);
  const int left = view.left - scrollX;
  const PixelRect client{left, view.top, left + ListingContentWidth(view.Width(), least), view.bottom};
  layout.client = client;
  layout.lineHeight = h;
  layout.header = {client.left, client.top, client.right, client.top + h + 2};
  layout.footer = {client.left + 1, client.bottom - h - 1, client.right - 1, client.bottom - 1};
  PlaceColumns(client.left, client.Width(), least, layout.columnX);
  layout.columnTop = client.top + h + 2;
  layout.columnBottom = client.bottom - h - 2;
  layout.pageLines = std::max((layout.columnBottom - layout.columnTop) / h, 0);
  return layout;
}

PixelRect ListingColumnRect(const ListingLayout& layout, int column) {
  return {layout.columnX[column], layout.columnTop, layout.columnX[column + 1], layout.columnBottom};
}

PixelRect ListingBodyRect(const ListingLayout& layout) {
  return {layout.columnX[0], layout.columnTop, layout.columnX[kListingColumns], layout.columnBottom};
}

PixelRect ListingHeaderCell(const ListingLayout& layout, int column) {
  return {layout.columnX[column], layout.header.top + 1, layout.columnX[column + 1],
          layout.header.bottom - 1};
}

PixelRect ListingFooterCell(const ListingLayout& layout, int column) {
  const int right = column == kListingColumns - 1 ? layout.client.right - 1 : layout.columnX[column + 1];
  return {layout.columnX[column] + 1, layout.footer.top, right, layout.footer.bottom};
}

int ListingRowTextTop(const ListingLayout& layout, int row) {
  return layout.client.top + row * layout.lineHeight + 2;
}

PixelRect ListingBodyCell(const ListingLayout& layout, int row, int column) {
  const int h = layout.lineHeight;
  const int bottom = std::min(layout.client.top + (row + 1) * h, layout.columnBottom);
  return {layout.columnX[column] + 1, layout.client.top + row * h + 3, layout.columnX[column + 1] - 1,
          bottom};
}

PixelRect ListingRowsBand(const ListingLayout& layout, int firstRow, int lastRow) {
  firstRow = std::max(firstRow, 1);
  lastRow = std::min(lastRow, layout.pageLines + 1);
  if (firstRow > lastRow) return {};
  const int top = ListingRowTextTop(layout, firstRow);
  const int bottom = std::min(ListingRowTextTop(layout, lastRow + 1), layout.columnBottom);
  if (bottom <= top) return {};
  return {layout.columnX[0], top, layout.columnX[kListingColumns], bottom};
}

RowSpan ListingRowsMeeting(const ListingLayout& layout, int top, int bottom) {
  const int h = layout.lineHeight;
  top = std::max(top, layout.columnTop);
  bottom = std::min(bottom, layout.columnBottom);
  if (top >= bottom) return {1, 0};
  // Row i covers columnTop + (i - 1) h up to columnTop + i h.
  const int first = (top - layout.columnTop) / h + 1;
  const int last = std::min((bottom - 1 - layout.columnTop) / h + 1, layout.pageLines + 1);
  return {first, last};
}

int ListingRecordAt(const ListingLayout& layout, int y, int topIndex, int recordCount) {
  if (y < layout.columnTop || y >= layout.columnBottom) return -1;
  const int row = (y - layout.columnTop) / layout.lineHeight + 1;
  if (row > layout.pageLines + 1) return -1;
  const int index = topIndex + row - 1;
  return index >= 0 && index < recordCount ? index : -1;
}

}  // namespace orvane
