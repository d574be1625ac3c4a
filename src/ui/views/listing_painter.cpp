/*
 * Paints the Listing from a computed layout. The header is filled and titled, and the footer
 * drawn, only where the dirty rectangle meets them. The grid is always drawn whole, and only the
 * body rows the dirty rectangle crosses are drawn, each cell clipped to itself. Cell texts use the
 * glyph table when it can measure them and QPainter::drawText otherwise; FontMeasure chooses the
 * same way, so column widths fit what is drawn.
 */
#include "ui/views/listing_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "ui/views/glyph_text.h"
#include "ui/views/survey_text.h"
#include "views/listing_rows.h"
#include "views/listing_texts.h"
#include "views/listing_widths.h"

namespace orvane::ui {
namespace {

QColor ToQColor(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

const QColor kWhite(255, 255, 255);

// The text box of a body cell: the column's width, from the row's text top, one line high.
QRect TextBox(const ListingLayout& layout, int column, int top) {
  // columnX holds one more edge than there are columns; the box is one line high, not the cell's
  // height.
  return QRect(layout.columnX[column], top, layout.columnX[column + 1] - layout.columnX[column],
               layout.lineHeight);
}

// What every part of one paint draws with.
struct Pen {
  QPainter& painter;
  const GlyphText& glyphs;
};

// A text centred on its column, drawn within the cell it fills, cut at the cell's edges.
// The body's cells need no filling: the window fills what it repaints with white first.
void DrawCell(const Pen& pen, const QRect& cell, const QColor& background, const QRect& box, int alignment,
              const QColor& colour, const char* text) {
  QPainter& painter = pen.painter;
  painter.setClipRect(cell);
  if (background != kWhite) painter.fillRect(cell, background);
  painter.setPen(colour);
  qreal width = 0;
  // A text the glyph table cannot measure falls back to Qt's own layout in the box, with the
  // caller's alignment.
  if (!pen.glyphs.Measure(text, &width)) {
    painter.drawText(box, alignment | Qt::TextSingleLine | Qt::TextDontClip, QString::fromLatin1(text));
    return;
  }
  // Centred by hand to a whole pixel: box left 100, width 60 and a text 23 wide give round(118.5)
  // = 119.
  const qreal x = std::round(box.left() + (box.width() - width) / 2);
  // Bottom alignment rests the descent on the box's last pixel row, since QRect::bottom() is
  // inclusive.
  const int baseline =
      (alignment & Qt::AlignTop) ? box.top() + pen.glyphs.Ascent() : box.bottom() + 1 - pen.glyphs.Descent();
  pen.glyphs.Draw(painter, QPointF(x, baseline), text);
}

// One-pixel lines, each drawn from its first point up to (not including) its last, as the
// window system draws a line to a point.
void Line(QPainter& painter, int x1, int y1, int x2, int y2) {
  // Example: (10, 5) to (20, 5) draws pixels 10 through 19.
  if (x1 == x2 && y1 == y2) return;
  if (y1 == y2) {
    painter.drawLine(x1, y1, x2 > x1 ? x2 - 1 : x2 + 1, y2);
  } else {
    painter.drawLine(x1, y1, x2, y2 > y1 ? y2 - 1 : y2 + 1);
  }
}

void PaintGrid(QPainter& painter, const ListingLayout& layout) {
  const PixelRect& c = layout.client;
  painter.setPen(QPen(Qt::black, 0));
  // A cosmetic pen strokes one pixel past the width and height, so both shrink by one to keep the
  // outline inside the client area.
  painter.drawRect(QRect(c.left, c.top, c.Width() - 1, c.Height() - 1));
  Line(painter, c.left, layout.header.bottom, c.right - 1, layout.header.bottom);
  Line(painter, c.left, layout.footer.top - 1, c.right - 1, layout.footer.top - 1);
  // k runs up to kListingColumns, so the last column's right edge is drawn too.
  for (int k = 1; k <= kListingColumns; ++k) {
    Line(painter, layout.columnX[k], layout.footer.top, layout.columnX[k], layout.footer.bottom);
  }
  painter.setPen(QPen(ToQColor(kListingGridColour), 0));
  for (int k = 1; k <= kListingColumns; ++k) {
    Line(painter, layout.columnX[k], c.top + 1, layout.columnX[k], layout.footer.top - 1);
  }
}

void PaintTitles(QPainter& painter, const ListingLayout& layout) {
  painter.setPen(Qt::black);
  for (int k = 0; k < kListingColumns; ++k) {
    painter.drawText(ToQRect(ListingHeaderCell(layout, k)), Qt::AlignCenter | Qt::TextSingleLine,
                     ListingTitleText(k));
  }
}

void PaintFooter(const Pen& pen, const ListingLayout& layout) {
  ListingFooter footer;
  BuildListingFooter(footer);
  const QColor grey = ToQColor(kListingFooterColour);
  const int alignment = Qt::AlignHCenter | Qt::AlignBottom;
  // Without fresh values the band is one grey cell holding a single notice.
  if (!footer.fresh) {
    const QRect band = ToQRect(layout.footer);
    DrawCell(pen, band, grey, band, alignment, Qt::black, text::kNoCurrentData);
    return;
  }
  for (int k = 0; k < kListingColumns; ++k) {
    const QRect cell = ToQRect(ListingFooterCell(layout, k));
    // The fill and clip follow the footer cell, while the text centres on the column's own span.
    const QRect box(layout.columnX[k], cell.top(), layout.columnX[k + 1] - layout.columnX[k], cell.height());
    DrawCell(pen, cell, grey, box, alignment, Qt::black, footer.Column(k));
  }
}

void PaintRow(const Pen& pen, const ListingLayout& layout, int row, int record) {
  ListingRow texts;
  BuildListingRow(record, texts);
  const int top = ListingRowTextTop(layout, row);
  const int alignment = Qt::AlignHCenter | Qt::AlignTop;
  const QColor position = ToQColor(texts.positionColour);
  const QColor reading = ToQColor(texts.readingColour);
  // Column 0 takes the text colour, columns 1 and 2 the position colour, and the rest the reading
  // colour.
  const QColor colours[kListingColumns] = {
      ToQColor(kListingTextColour), position, position, reading, reading, reading, reading};
  for (int k = 0; k < kListingColumns; ++k) {
    DrawCell(pen, ToQRect(ListingBodyCell(layout, row, k)), kWhite, TextBox(layout, k, top), alignment,
             colours[k], texts.Column(k));
    // Drawn while column 0's clip is still set, so the mark is cut at that cell's edges.
    if (k == 0 && texts.tagged) {
      // Over the number, without a background, so both stay readable.
      pen.painter.setPen(ToQColor(kListingTagColour));
      pen.painter.drawText(
          QRect(layout.columnX[0] + kListingTagMarkInset, top, layout.lineHeight, layout.lineHeight),
          Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip,
          QString::fromLatin1(text::kTagMark));
    }
  }
}

// Measures as DrawCell draws: from the glyph table, or as QPainter::drawText lays it out.
class FontMeasure final : public ListingTextMeasure {
 public:
  FontMeasure(const GlyphText& glyphs, const QFont& font) : glyphs_(glyphs), metrics_(font) {}

  double TextWidth(const char* text) const override {
    qreal width = 0;
    if (glyphs_.Measure(text, &width)) return width;
    return metrics_.horizontalAdvance(QString::fromLatin1(text));
  }
  // Titles always go by the font metrics, since PaintTitles draws them with drawText.
  double TitleWidth(int column) const override {
    return metrics_.horizontalAdvance(ListingTitleText(column));
  }

 private:
  const GlyphText& glyphs_;
  const QFontMetricsF metrics_;
};

}  // namespace

QString ListingTitleText(int column) { return SurveyText(ListingColumnTitle(column)); }

ListingColumnWidths MeasureListingColumns(const GlyphText& glyphs, const QFont& font) {
  // The temporary FontMeasure lives until the full expression ends, so its references hold
  // throughout ListingLeastWidths.
  return ListingLeastWidths(FontMeasure(glyphs, font));
}

QRect ToQRect(const PixelRect& rect) { return QRect(rect.left, rect.top, rect.Width(), rect.Height()); }

void PaintListing(QPainter& painter, const GlyphText& glyphs, const ListingLayout& layout, const QRect& dirty,
                  int topIndex, int recordCount) {
  const Pen pen{painter, glyphs};
  const QRect header = ToQRect(layout.header);
  // Filled before the grid so the dividers show over the fill; titled after it.
  if (dirty.intersects(header)) painter.fillRect(header, ToQColor(kListingHeaderColour));
  PaintGrid(painter, layout);
  if (dirty.intersects(header)) PaintTitles(painter, layout);
  if (dirty.intersects(ToQRect(layout.footer))) PaintFooter(pen, layout);

  // dirty.bottom() is inclusive; adding one gives the exclusive end.
  const RowSpan rows = ListingRowsMeeting(layout, dirty.top(), dirty.bottom() + 1);
  for (int row = rows.first; row <= rows.last; ++row) {
    // Row 1 shows record topIndex: with topIndex 40, row 3 shows record 42. Later rows hold higher
    // records, so the loop stops at the first one past the end.
    const int record = topIndex + row - 1;
    if (record >= recordCount) break;
    PaintRow(pen, layout, row, record);
  }
  // Each DrawCell leaves its clip set; without this, later painting on the painter would be cut to
  // the last cell.
  painter.setClipping(false);
}

}  // namespace orvane::ui
