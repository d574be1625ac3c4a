#pragma once
// Draws the Plot's colour legend where the core places it, on the screen or on paper.

#include <QFontMetricsF>
#include <QRect>
#include <QString>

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

// The widest of the rows and the height of a row in the font of metrics, in units of unitX
// by unitY device pixels, rounded up: what the core places a legend by.
void MeasureLegendRows(const QFontMetricsF& metrics, const QString (&rows)[kLegendRows], double unitX,
                       double unitY, int32_t& textWidth, int32_t& rowHeight);

// A legend the core placed, in units of unitX by unitY device pixels, its rows in the
// painter's font; returns its box in device pixels.
QRect DrawLegendLayout(QPainter& painter, const PlotLegendLayout& layout, const QString (&rows)[kLegendRows],
                       const Rgb colour[4], double unitX, double unitY);

}  // namespace orvane::ui
