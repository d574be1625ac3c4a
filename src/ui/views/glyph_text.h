#pragma once
// Short Latin-1 texts drawn from a table of the font's glyphs and advances, without laying
// each text out again: the Listing draws hundreds of numbers a paint. A text with a
// character the font has no glyph for is left to QPainter::drawText.

#include <QFont>
#include <QPointF>
#include <QRawFont>

class QPainter;

namespace orvane::ui {

class GlyphText {
 public:
  void SetFont(const QFont& font);

  // The text's width in pixels; false when the table cannot draw it.
  bool Measure(const char* text, qreal* width) const;

  // Draws a text Measure accepted, its baseline starting at origin.
  void Draw(QPainter& painter, QPointF origin, const char* text) const;

  int Ascent() const { return ascent_; }
  int Descent() const { return descent_; }

 private:
  static constexpr int kCharacters = 256;
  QRawFont raw_;
  quint32 glyph_[kCharacters] = {};
  qreal advance_[kCharacters] = {};
  int ascent_ = 0;
  int descent_ = 0;
};

}  // namespace orvane::ui
