#pragma once
// Where the Listing draws: its header band, its seven columns, its body rows and its
// footer band, for a client rectangle and a line height. The window computes the layout
// on every size change, font reload, change of its texts' widths and sideways scroll, and
// draws in these rectangles only.

#include "views/pixel_rect.h"

namespace orvane {

constexpr int kListingColumns = 7;

// A tagged record's asterisk sits this far right of column 0's left edge.
constexpr int kListingTagMarkInset = 2;

// The least width of each column: its widest text in the window's font (listing_widths.h).
struct ListingColumnWidths {
  int least[kListingColumns];
  bool operator==(const ListingColumnWidths&) const = default;
};

struct ListingLayout {
  PixelRect client;                  // the header, columns and footer together
  int lineHeight;                    // h: the font's height in pixels, at least 1
  PixelRect header;                  // the coloured band of column titles
  PixelRect footer;                  // the live values, one pixel inside the band's edges
  int columnX[kListingColumns + 1];  // column k spans columnX[k] to columnX[k + 1]
  int columnTop;                     // the body: below the header ...
  int columnBottom;                  // ... and above the footer
  int pageLines;                     // whole lines in the body
};

// The layout in the window's drawing area, view. The columns' right edges lie at 20, 40,
// 60, 70, 80, 90 and 100 % of its width while each column is at least its least width.
// Columns short of it get their least width and the others share what is left by the same
// proportions; when the least widths add up to more than the view is wide, the header, the
// columns and the footer are that wide (client), and scrollX pixels of them lie left of
// the view.
ListingLayout ComputeListingLayout(PixelRect view, int lineHeight, const ListingColumnWidths& least = {},
                                   int scrollX = 0);

// How wide the header, the columns and the footer are together: the view's width, or the
// least widths added up when they need more.
int ListingContentWidth(int viewWidth, const ListingColumnWidths& least);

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
