#include "ui/views/plot_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"

namespace orvane::ui {

PlotWindow::PlotWindow(QWidget* parent) : ViewWindow({kPlotClass, keys::kPlot, true, true}, parent) {}

}  // namespace orvane::ui
