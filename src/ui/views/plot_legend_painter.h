#pragma once
// Draws the Plot's colour legend where the core places it, on the screen or on paper.

#include <QFontMetricsF>
#include <QRect>

#include "views/geo_transform.h"
#include "views/plot_legend.h"
#include "views/plot_view.h"

class QPainter;

namespace orvane::ui {

// Where the legend goes, its texts measured in that font.
PlotLegendLayout PlaceLegendFor(const QFontMetricsF& metrics, const PixelRect& area, const GeoTransform& t,
                                int32_t channel, int32_t dotSize, const float powerBreak[3], double unitX,
                                double unitY);

// The legend for a paint of the plan, in the painter's font; returns its box (empty when the
// map has no room for it, or shows no dots).
QRect DrawPlotLegend(QPainter& painter, const PlotPaintPlan& plan);

// The same on any drawing whose positions the transform places in area, in units of
// unitX by unitY device pixels (tenths of a millimetre on paper): the box, the swatches and
// the rows placed in those units, the text in the painter's font.
QRect DrawPlotLegendIn(QPainter& painter, const PixelRect& area, const GeoTransform& t, int32_t channel,
                       int32_t dotSize, const float powerBreak[3], const Rgb colour[4], double unitX,
                       double unitY);

}  // namespace orvane::ui
