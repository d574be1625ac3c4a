#include "ui/app/window_arrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace orvane::ui {
namespace {

QList<QMdiSubWindow*> Children(QMdiArea* area, bool minimised) {
  QList<QMdiSubWindow*> found;
  for (QMdiSubWindow* child : area->subWindowList(QMdiArea::CreationOrder)) {
    if (child->isVisible() && child->isMinimized() == minimised) found.append(child);
  }
  return found;
}

// The client area left above the row of minimised children.
QRect TilingArea(QMdiArea* area) {
  QRect free = area->viewport()->rect();
  int top = free.bottom() + 1;
  for (const QMdiSubWindow* icon : Children(area, true)) top = qMin(top, icon->y());
  free.setBottom(top - 1);
  return free;
}

enum class Direction { Rows, Columns };

void Tile(QMdiArea* area, Direction direction) {
  ArrangeIcons(area);
  const QList<QMdiSubWindow*> open = Children(area, false);
  if (open.isEmpty()) return;
  const QRect free = TilingArea(area);
  const int n = static_cast<int>(open.size());
  for (int i = 0; i < n; ++i) {
    QMdiSubWindow* child = open[i];
    if (child->isMaximized()) child->showNormal();
    if (direction == Direction::Rows) {
      const int top = free.top() + free.height() * i / n;
      const int bottom = free.top() + free.height() * (i + 1) / n;
      child->setGeometry(free.left(), top, free.width(), bottom - top);
    } else {
      const int left = free.left() + free.width() * i / n;
      const int right = free.left() + free.width() * (i + 1) / n;
      child->setGeometry(left, free.top(), right - left, free.height());
    }
  }
}

}  // namespace

void TileInRows(QMdiArea* area) { Tile(area, Direction::Rows); }

void TileInColumns(QMdiArea* area) { Tile(area, Direction::Columns); }

void ArrangeIcons(QMdiArea* area) {
  const QRect client = area->viewport()->rect();
  int x = client.left();
  int bottom = client.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* icon : Children(area, true)) {
    const QSize size = icon->size();
    if (x > client.left() && x + size.width() > client.right() + 1) {
      x = client.left();
      bottom -= rowHeight;
      rowHeight = 0;
    }
    icon->move(x, bottom - size.height());
    x += size.width();
    rowHeight = qMax(rowHeight, size.height());
  }
}

}  // namespace orvane::ui
