#pragma once
// Draws the Listing as the core laid it out: header band and titles, grid, record rows
// and the footer, each only where the part to repaint meets it.

#include <QRect>
#include <QString>

#include "views/listing_layout.h"

class QFont;
class QPainter;

namespace orvane::ui {

class GlyphText;

QRect ToQRect(const PixelRect& rect);

// Column k's title as the header shows it.
QString ListingTitleText(int column);

// The least width of each column: its widest texts measured as they are drawn, in font
// (glyphs holds the same font's glyphs).
ListingColumnWidths MeasureListingColumns(const GlyphText& glyphs, const QFont& font);

// Draws the parts of the Listing that meet dirty, showing records from topIndex on, in the
// painter's font (glyphs holds the same font's glyphs).
void PaintListing(QPainter& painter, const GlyphText& glyphs, const ListingLayout& layout, const QRect& dirty,
                  int topIndex, int recordCount);

}  // namespace orvane::ui
