#pragma once
// Drawing steps the Plot and the Chart share: their button strip, their text box and the
// runs of pixels the core lays out.

#include <QColor>
#include <QRect>

#include "views/pixel_rect.h"
#include "views/pixel_run.h"

class QPainter;
class QString;

namespace orvane::ui {

inline QRect ToQRect(const PixelRect& r) { return QRect(r.left, r.top, r.Width(), r.Height()); }
inline QColor ToQColor(const Rgb& c) { return QColor(c.red, c.green, c.blue); }

// Every pixel of the run.
void DrawRun(QPainter& painter, const PixelRun& run);
// Every other pixel of the run, from its first: a dotted line.
void DrawDottedRun(QPainter& painter, const PixelRun& run);

// The strip along the top: light grey inside a one-pixel black outline.
void DrawButtonStrip(QPainter& painter, const PixelRect& strip);

// A sunken text box: the bevel around it, the box filled with white and the text centred
// with its bottom two pixels above the box's bottom, clipped to the box. Nothing when the
// box has no width.
void DrawTextBox(QPainter& painter, const PixelRect& box, const QString& text);

// Text centred on x with its bottom on y, over a white rectangle (fill) or over what is
// there (an empty fill), clipped to clip.
void DrawTextCentredAbove(QPainter& painter, const QString& text, int x, int y, const QRect& clip,
                          const QRect& fill);

}  // namespace orvane::ui
