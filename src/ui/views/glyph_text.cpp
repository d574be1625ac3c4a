/*
 * Caches, for each of the 256 Latin-1 codes, the font's glyph index and horizontal advance, so
 * texts are measured and drawn per character without layout. SetFont fills the table; Measure
 * accepts a text only when every character has a glyph. Draw relies on that check having passed.
 */
#include "ui/views/glyph_text.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>

namespace orvane::ui {

void GlyphText::SetFont(const QFont& font) {
  const QFontMetrics metrics(font);
  ascent_ = metrics.ascent();
  descent_ = metrics.descent();
  raw_ = QRawFont::fromFont(font);
  QString all;
  // QChar(c) for c below 256 is the Latin-1 character of that code, so position c of the string
  // maps to glyph c.
  for (int c = 0; c < kCharacters; ++c) all += QChar(c);
  const QList<quint32> glyphs = raw_.glyphIndexesForString(all);
  const QList<QPointF> advances = raw_.advancesForGlyphIndexes(glyphs);
  for (int c = 0; c < kCharacters; ++c) {
    // If the font returns fewer entries, the remaining codes keep glyph 0 and advance 0.
    const bool drawn = c < glyphs.size() && c < advances.size();
    glyph_[c] = drawn ? glyphs[c] : 0;
    advance_[c] = drawn ? advances[c].x() : 0;
  }
}

bool GlyphText::Measure(const char* text, qreal* width) const {
  if (!raw_.isValid()) return false;
  qreal sum = 0;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    // Glyph 0 marks a character the table cannot draw. The whole text is refused and *width is
    // left unchanged.
    if (glyph_[c] == 0) return false;
    sum += advance_[c];
  }
  *width = sum;
  return true;
}

void GlyphText::Draw(QPainter& painter, QPointF origin, const char* text) const {
  QList<quint32> glyphs;
  QList<QPointF> positions;
  qreal x = 0;
  for (const char* p = text; *p; ++p) {
    const auto c = static_cast<unsigned char>(*p);
    glyphs.append(glyph_[c]);
    positions.append(QPointF(x, 0));
    // Each glyph sits at the sum of the advances before it, relative to origin, with no kerning.
    x += advance_[c];
  }
  QGlyphRun run;
  run.setRawFont(raw_);
  run.setGlyphIndexes(glyphs);
  run.setPositions(positions);
  painter.drawGlyphRun(origin, run);
}

}  // namespace orvane::ui
