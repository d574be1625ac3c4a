#include "ui/views/tags_window.h"

#include "ui/app/window_classes.h"

namespace orvane::ui {

TagsWindow::TagsWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kTagsClass);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  setPalette(palette);
  setAutoFillBackground(true);
  setFixedSize(kTagsSize);
}

void TagsWindow::Repaint(Area, bool) { update(); }

void TagsWindow::Rebuild() { update(); }

}  // namespace orvane::ui
