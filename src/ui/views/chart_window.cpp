#include "ui/views/chart_window.h"

#include "data/settings_keys.h"
#include "ui/app/window_classes.h"

namespace orvane::ui {

ChartWindow::ChartWindow(QWidget* parent) : ViewWindow({kChartClass, keys::kChart, false, false}, parent) {}

}  // namespace orvane::ui
