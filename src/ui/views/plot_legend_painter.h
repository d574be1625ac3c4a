#pragma once
// Draws the Plot's colour legend where the core places it.

#include <QRect>

#include "views/plot_view.h"

class QPainter;

namespace orvane::ui {

// The legend for a paint of the plan, in the painter's font; returns its box (empty when the
// map has no room for it, or shows no dots).
QRect DrawPlotLegend(QPainter& painter, const PlotPaintPlan& plan);

}  // namespace orvane::ui
