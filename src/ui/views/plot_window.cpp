#include "ui/views/plot_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"
#include "ui/views/view_font.h"

namespace orvane::ui {

PlotWindow::PlotWindow(QWidget* parent) : QAbstractScrollArea(parent) {
  setObjectName(kPlotClass);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  QPalette palette = viewport()->palette();
  palette.setColor(QPalette::Base, Qt::white);
  viewport()->setPalette(palette);
  viewport()->setAutoFillBackground(true);
  ReloadFont();
}

void PlotWindow::Repaint(Area, bool) { viewport()->update(); }

void PlotWindow::ReloadFont() {
  setFont(ReadViewFont(keys::kPlot));
  viewport()->update();
}

}  // namespace orvane::ui
