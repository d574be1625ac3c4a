#include "ui/views/view_window.h"

#include "ui/views/view_font.h"

namespace orvane::ui {

ViewWindow::ViewWindow(const Kind& kind, QWidget* parent)
    : QAbstractScrollArea(parent), section_(kind.section) {
  setObjectName(kind.className);
  setVerticalScrollBarPolicy(kind.verticalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  setHorizontalScrollBarPolicy(kind.horizontalBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, Qt::white);
  viewport()->setPalette(palette);
  viewport()->setAutoFillBackground(true);
  setFont(ReadViewFont(section_));
}

void ViewWindow::Repaint(Area, bool) { viewport()->update(); }

void ViewWindow::ReloadFont() {
  setFont(ReadViewFont(section_));
  viewport()->update();
}

void ViewWindow::ViewCommand(int) {}

}  // namespace orvane::ui
