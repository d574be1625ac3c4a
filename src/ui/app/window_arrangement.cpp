#include "ui/app/window_arrangement.h"

#include <QList>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "app/child_arrangement.h"

namespace orvane::ui {
namespace {

// The visible children, minimised or not; in stacking order from the back to the front.
QList<QMdiSubWindow*> Children(QMdiArea* area, bool minimised,
                               QMdiArea::WindowOrder order = QMdiArea::StackingOrder) {
  QList<QMdiSubWindow*> found;
  for (QMdiSubWindow* child : area->subWindowList(order)) {
    if (child->isVisible() && child->isMinimized() == minimised) found.append(child);
  }
  return found;
}

// The client area as it is without scroll bars, which go once every window is inside it.
// A scrolled area is first scrolled back, so that the arranged windows do not move again
// when its scroll bars go.
QRect ClientArea(QMdiArea* area) {
  area->horizontalScrollBar()->setValue(0);
  area->verticalScrollBar()->setValue(0);
  return QRect(QPoint(0, 0), area->maximumViewportSize());
}

// The client area left above the row of minimised children.
QRect FreeArea(QMdiArea* area) {
  QRect free = ClientArea(area);
  int top = free.bottom() + 1;
  for (const QMdiSubWindow* icon : Children(area, true)) top = qMin(top, icon->y());
  free.setBottom(top - 1);
  return free;
}

bool Sizable(const QMdiSubWindow* child) { return child->minimumSize() != child->maximumSize(); }

// The window takes its slot. One that cannot take the slot's size (the fixed-size Text
// Tags window, or a slot smaller than the window can be) keeps its own size and is moved
// back inside the client area where it would run past it.
void Put(QMdiSubWindow* child, const Placement& slot, const QRect& free) {
  if (child->isMaximized()) child->showNormal();
  QRect place(free.left() + slot.x, free.top() + slot.y, slot.width, slot.height);
  if (Sizable(child)) {
    place.setSize(place.size().expandedTo(child->minimumSizeHint()).expandedTo(child->minimumSize()));
  } else {
    place.setSize(child->size());
  }
  place.moveLeft(std::max(free.left(), std::min(place.left(), free.right() + 1 - place.width())));
  place.moveTop(std::max(free.top(), std::min(place.top(), free.bottom() + 1 - place.height())));
  child->setGeometry(place);
}

// The minimised children lined up, then each open one put in its slot of the free area:
// plan(open, free, out) fills one slot for each of them, in that order.
using SlotPlanner = std::function<void(const QList<QMdiSubWindow*>&, const QRect&, Placement*)>;
void Arrange(QMdiArea* area, bool frontFirst, const SlotPlanner& plan) {
  ArrangeIcons(area);
  QList<QMdiSubWindow*> open = Children(area, false);
  if (open.isEmpty()) return;
  if (frontFirst) std::reverse(open.begin(), open.end());
  const QRect free = FreeArea(area);
  std::vector<Placement> places(static_cast<std::size_t>(open.size()));
  plan(open, free, places.data());
  for (qsizetype i = 0; i < open.size(); ++i) Put(open[i], places[static_cast<std::size_t>(i)], free);
}

// The window in front takes the first tile.
void Tile(QMdiArea* area, TileDirection direction) {
  Arrange(area, true, [direction](const QList<QMdiSubWindow*>& open, const QRect& free, Placement* out) {
    TileSlots(static_cast<int>(open.size()), free.width(), free.height(), direction, out);
  });
}

}  // namespace

int TitleBarHeight(const QMdiSubWindow* child) {
  QStyleOptionTitleBar option;
  option.initFrom(child);
  return child->style()->pixelMetric(QStyle::PM_TitleBarHeight, &option, child);
}

void TileInRows(QMdiArea* area) { Tile(area, TileDirection::Horizontal); }

void TileInColumns(QMdiArea* area) { Tile(area, TileDirection::Vertical); }

void Cascade(QMdiArea* area) {
  Arrange(area, false, [](const QList<QMdiSubWindow*>& open, const QRect& free, Placement* out) {
    CascadeSlots(static_cast<int>(open.size()), free.width(), free.height(), TitleBarHeight(open.first()),
                 out);
  });
}

void ArrangeIcons(QMdiArea* area) {
  const QRect client = ClientArea(area);
  int x = client.left();
  int bottom = client.bottom() + 1;
  int rowHeight = 0;
  for (QMdiSubWindow* icon : Children(area, true, QMdiArea::CreationOrder)) {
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
