#include "ui/views/view_drawing.h"

#include <QPainter>
#include <algorithm>

#include "ui/views/draw_bevel.h"
#include "views/bevel.h"

namespace orvane::ui {
namespace {

const QColor kStripGrey(192, 192, 192);
constexpr int kTextLift = 2;  // the text's bottom above the box's bottom

}  // namespace

void DrawRun(QPainter& painter, const PixelRun& run) {
  const int left = std::min(run.x1, run.x2), top = std::min(run.y1, run.y2);
  const int right = std::max(run.x1, run.x2), bottom = std::max(run.y1, run.y2);
  painter.fillRect(QRect(left, top, right - left + 1, bottom - top + 1), ToQColor(run.colour));
}

void DrawDottedRun(QPainter& painter, const PixelRun& run) {
  const QColor colour = ToQColor(run.colour);
  const int dx = run.x2 > run.x1 ? 1 : run.x2 < run.x1 ? -1 : 0;
  const int dy = run.y2 > run.y1 ? 1 : run.y2 < run.y1 ? -1 : 0;
  const int steps = std::max(std::abs(run.x2 - run.x1), std::abs(run.y2 - run.y1));
  for (int i = 0; i <= steps; i += 2) painter.fillRect(run.x1 + i * dx, run.y1 + i * dy, 1, 1, colour);
}

void DrawButtonStrip(QPainter& painter, const PixelRect& strip) {
  if (strip.Empty()) return;
  painter.fillRect(ToQRect(strip), Qt::black);
  if (strip.Width() > 2 && strip.Height() > 2) {
    painter.fillRect(QRect(strip.left + 1, strip.top + 1, strip.Width() - 2, strip.Height() - 2), kStripGrey);
  }
}

void DrawTextBox(QPainter& painter, const PixelRect& box, const QString& text) {
  if (box.Width() <= 0) return;
  DrawBevel(&painter, box.left, box.top, box.right, box.bottom, 1, kBevelSunken);
  const QRect rect = ToQRect(box);
  DrawTextCentredAbove(painter, text, box.left + box.Width() / 2, box.bottom - kTextLift, rect, rect);
}

void DrawTextCentredAbove(QPainter& painter, const QString& text, int x, int y, const QRect& clip,
                          const QRect& fill) {
  painter.save();
  painter.setClipRect(clip);
  if (!fill.isEmpty()) painter.fillRect(fill, Qt::white);
  const QFontMetrics metrics = painter.fontMetrics();
  const int width = metrics.horizontalAdvance(text);
  painter.setPen(Qt::black);
  painter.drawText(x - width / 2, y - metrics.descent(), text);
  painter.restore();
}

}  // namespace orvane::ui
