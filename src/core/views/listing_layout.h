#pragma once
// Where the Listing draws: its header band, its seven columns, its body rows and its
// footer band, for a client rectangle and a line height. The window computes the layout
// on every size change and font reload and draws in these rectangles only.

#include "views/pixel_rect.h"

namespace orvane {

constexpr int kListingColumns = 7;

struct ListingLayout {
  PixelRect client;
  int lineHeight;                    // h: the font's height in pixels, at least 1
  PixelRect header;                  // the coloured band of column titles
  PixelRect footer;                  // the live values, one pixel inside the band's edges
  int columnX[kListingColumns + 1];  // column k spans columnX[k] to columnX[k + 1]
  int columnTop;                     // the body: below the header ...
  int columnBottom;                  // ... and above the footer
  int pageLines;                     // whole lines in the body
};

ListingLayout ComputeListingLayout(PixelRect client, int lineHeight);

// Column k from the header's bottom to the footer's top.
PixelRect ListingColumnRect(const ListingLayout& layout, int column);
// All seven columns: the body.
PixelRect ListingBodyRect(const ListingLayout& layout);
// The rectangle a column title is centred in.
PixelRect ListingHeaderCell(const ListingLayout& layout, int column);
// A footer cell, filled with the footer's grey; the text sits centred on its bottom.
PixelRect ListingFooterCell(const ListingLayout& layout, int column);

// Body rows are numbered from 1 at the top; page lines + 1 rows are drawn, the last cut
// off by the footer. A row's text top and the cell it is clipped to and filled in:
int ListingRowTextTop(const ListingLayout& layout, int row);
PixelRect ListingBodyCell(const ListingLayout& layout, int row, int column);
// The full width of rows first..last (inclusive), cut at the footer; empty when none.
PixelRect ListingRowsBand(const ListingLayout& layout, int firstRow, int lastRow);
// The body rows that meet the pixel rows top..bottom - 1, as first..last (first > last
// when none).
struct RowSpan {
  int first;
  int last;
};
RowSpan ListingRowsMeeting(const ListingLayout& layout, int top, int bottom);

// The record under a pointer at height y: the record index drawn on that row, or -1 on
// the header, the footer, empty space below the last record or off the page.
int ListingRecordAt(const ListingLayout& layout, int y, int topIndex, int recordCount);

}  // namespace orvane
