#include "ui/views/chart_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"
#include "ui/views/view_font.h"

namespace orvane::ui {

ChartWindow::ChartWindow(QWidget* parent) : QWidget(parent) {
  setObjectName(kChartClass);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, Qt::white);
  setPalette(palette);
  setAutoFillBackground(true);
  ReloadFont();
}

void ChartWindow::Repaint(Area, bool) { update(); }

void ChartWindow::ReloadFont() {
  setFont(ReadViewFont(keys::kChart));
  update();
}

}  // namespace orvane::ui
