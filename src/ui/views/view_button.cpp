/*
 * Draws the 25-pixel square picture buttons of the view strips and the widget that shows them.
 * ViewButtonPicture paints a black outline, a raised or sunken bevel, then the picture for the id.
 * The picture is shifted one pixel when down, and etched in white and grey when greyed. Pixmaps
 * are cached per id and look, except the Colours picture, which reads the current plot colours
 * each time. A ViewButton asks its look function for its look, repaints only when that changes,
 * and paints the matching pixmap.
 */
#include "ui/views/view_button.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include "ui/views/view_drawing.h"
#include "views/bevel.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

constexpr int kSide = 25;
const QColor kFace(192, 192, 192);
const QColor kInk(0, 0, 0);
const QColor kGreyInk(128, 128, 128);

// kCh1 to kCh4 are 4101 to 4104, and the later pictures run on from 4105 to 4110.
enum Picture { kCh1 = 4101, kCh4 = 4104, kAll, kBest, kZoomIn, kZoomOut, kZoomAuto, kColours };

void DrawDigits(QPainter& p, const QString& text, const QRectF& box, int pixelSize, const QColor& ink) {
  QFont font(QStringLiteral("DejaVu Sans"));
  font.setPixelSize(pixelSize);
  font.setBold(true);
  p.setFont(font);
  p.setPen(ink);
  p.drawText(box, Qt::AlignCenter, text);
}

// An arrow along the line from `from` to `to`, its head at `to`.
void DrawArrow(QPainter& p, QPointF from, QPointF to, const QColor& ink) {
  p.setPen(QPen(ink, 1.6));
  p.drawLine(from, to);
  // d is the unit direction and n its perpendicular. The head's base lies 3.5 pixels back from the
  // tip and spreads 2.5 pixels to each side.
  const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
  const QPointF n(-d.y(), d.x());
  QPainterPath head;
  head.moveTo(to);
  head.lineTo(to - 3.5 * d + 2.5 * n);
  head.lineTo(to - 3.5 * d - 2.5 * n);
  head.closeSubpath();
  p.fillPath(head, ink);
}

void DrawPicture(QPainter& p, int id, const QColor& ink, bool greyed) {
  // A 21 by 21 box inside a two-pixel margin, centred at 12.5, 12.5.
  const QRectF face(2, 2, kSide - 4, kSide - 4);
  const QPointF c = face.center();
  if (id >= kCh1 && id <= kCh4) {
    // For example, id 4103 shows "3".
    DrawDigits(p, QString::number(id - kCh1 + 1), face, 15, ink);
  } else if (id == kAll) {
    for (int k = 0; k < 4; ++k) {
      // A two by two grid: k 3 is drawn in the box at 13, 13.
      DrawDigits(p, QString::number(k + 1), QRectF(3 + (k % 2) * 10, 3 + (k / 2) * 10, 9, 9), 9, ink);
    }
  } else if (id == kBest) {
    DrawDigits(p, QStringLiteral("1"), QRectF(3, 8, 19, 14), 11, ink);
    QPainterPath crown;
    crown.moveTo(7, 9);
    crown.lineTo(7, 4);
    crown.lineTo(10, 7);
    crown.lineTo(12.5, 3);
    crown.lineTo(15, 7);
    crown.lineTo(18, 4);
    crown.lineTo(18, 9);
    crown.closeSubpath();
    p.fillPath(crown, greyed ? kGreyInk : QColor(200, 150, 0));
  } else if (id == kZoomIn || id == kZoomOut) {
    const QPointF corners[4] = {{4, 4}, {21, 4}, {4, 21}, {21, 21}};
    for (const QPointF& corner : corners) {
      // A point a quarter of the way from the centre to the corner: corner 4, 4 gives 10.375,
      // 10.375. Zoom In arrows point inward, Zoom Out arrows outward.
      const QPointF inner = c + (corner - c) * 0.25;
      if (id == kZoomIn)
        DrawArrow(p, corner, inner, ink);
      else
        DrawArrow(p, inner, corner, ink);
    }
  } else if (id == kZoomAuto) {
    p.fillRect(QRectF(7, 7, 11, 11), greyed ? kFace.lighter(110) : QColor(170, 210, 255));
    p.fillRect(QRectF(9, 10, 5, 5), greyed ? kGreyInk : QColor(0, 150, 0));
    p.setPen(ink);
    p.drawRect(QRectF(7, 7, 11, 11));
    DrawArrow(p, {2, 12.5}, {6, 12.5}, ink);
    DrawArrow(p, {23, 12.5}, {19, 12.5}, ink);
    DrawArrow(p, {12.5, 2}, {12.5, 6}, ink);
    DrawArrow(p, {12.5, 23}, {12.5, 19}, ink);
  } else if (id == kColours) {
    const Rgb* colours = gViews.plotStyle.colour;
    for (int k = 0; k < 4; ++k) {
      // Four bars, 3.5 high and 4.5 apart, in plot colours 0 to 3.
      const QRectF bar(5, 4 + k * 4.5, 15, 3.5);
      p.fillRect(bar, greyed ? kGreyInk : ToQColor(colours[k]));
    }
  }
}

}  // namespace

QPixmap ViewButtonPicture(int id, ButtonLook look) {
  // The colour legend follows the colours; the other pictures never change.
  static QHash<int, QPixmap> drawn;
  // For look values below four, each id and look gives its own key: id 4105 with look 2 gives
  // 16422.
  const int key = id * 4 + static_cast<int>(look);
  if (id != kColours && drawn.contains(key)) return drawn.value(key);
  QPixmap picture(kSide, kSide);
  picture.fill(kFace);
  QPainter p(&picture);
  const bool down = look == ButtonLook::Down;
  // The raised or sunken edge of a button, inside its black outline.
  p.fillRect(QRect(0, 0, kSide, 1), Qt::black);
  p.fillRect(QRect(0, kSide - 1, kSide, 1), Qt::black);
  p.fillRect(QRect(0, 0, 1, kSide), Qt::black);
  p.fillRect(QRect(kSide - 1, 0, 1, kSide), Qt::black);
  // The bevel is drawn sunken when the button is down.
  for (const PixelRun& run : BevelRuns(2, 2, kSide - 3, kSide - 3, 1, down ? kBevelSunken : 0))
    DrawRun(p, run);
  p.setRenderHint(QPainter::Antialiasing);
  // A down button's picture moves one pixel right and down.
  if (down) p.translate(1, 1);
  if (look == ButtonLook::Greyed) {
    // A white copy one pixel off, under a grey one, gives the etched greyed look.
    p.translate(1, 1);
    DrawPicture(p, id, Qt::white, true);
    p.translate(-1, -1);
    DrawPicture(p, id, kGreyInk, true);
  } else {
    DrawPicture(p, id, kInk, false);
  }
  p.end();
  if (id != kColours) drawn.insert(key, picture);
  return picture;
}

ViewButton::ViewButton(int id, const char* name, std::function<ButtonLook(const ViewButton&)> look,
                       QWidget* parent)
    : QAbstractButton(parent), id_(id), look_(std::move(look)) {
  setObjectName(QString::number(id));
  setText(QString::fromUtf8(name));
  setToolTip(text());
  setFocusPolicy(Qt::NoFocus);
  setFixedSize(kSide, kSide);
}

void ViewButton::Refresh() {
  // Repaints only when the look differs from the one last painted.
  if (Look() != shown_) update();
}

void ViewButton::paintEvent(QPaintEvent*) {
  // Records the look being painted, for Refresh to compare against.
  shown_ = Look();
  QPainter painter(this);
  painter.drawPixmap(0, 0, ViewButtonPicture(id_, shown_));
}

}  // namespace orvane::ui
