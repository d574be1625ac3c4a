/*
 * Builds the Plot legend's title and four text rows, measures them in a font converted to layout
 * units, lets the core place the legend, and draws its white box, four colour swatches and rows at
 * device pixels scaled by unitX and unitY. DrawPlotLegend uses units of 1; the unit parameters let
 * a legend be placed and drawn on a device with other pixel sizes.
 */
#include "ui/views/plot_legend_painter.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "ui/views/survey_text.h"
#include "ui/views/view_drawing.h"

namespace orvane::ui {

namespace {

void LegendRows(int32_t channel, const float powerBreak[3], QString (&rows)[kLegendRows]) {
  PlotLegendTexts texts{};
  PlotLegendTextsFor(channel, powerBreak, texts);
  rows[0] = SurveyText(texts.title);
  // Row 0 is the title; rows 1 to 4 are the four lines, taken as UTF-8.
  for (int k = 0; k < 4; ++k) rows[k + 1] = QString::fromUtf8(texts.line[k]);
}

}  // namespace

void MeasureLegendRows(const QFontMetricsF& metrics, const QString (&rows)[kLegendRows], double unitX,
                       double unitY, int32_t& textWidth, int32_t& rowHeight) {
  qreal widest = 0;
  for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
  // Example: a widest row of 153.2 pixels with unitX 2 is 76.6 units, rounded up to 77, so the
  // placed box is not narrower than the text.
  textWidth = static_cast<int32_t>(std::ceil(widest / unitX));
  rowHeight = static_cast<int32_t>(std::ceil(metrics.height() / unitY));
}

PlotLegendLayout PlaceLegendFor(const QFontMetricsF& metrics, const PixelRect& area, const GeoTransform& t,
                                int32_t channel, int32_t dotSize, const float powerBreak[3], double unitX,
                                double unitY) {
  QString rows[kLegendRows];
  LegendRows(channel, powerBreak, rows);
  int32_t textWidth = 0, rowHeight = 0;
  MeasureLegendRows(metrics, rows, unitX, unitY, textWidth, rowHeight);
  return PlotLegendPlace(area, t, dotSize, textWidth, rowHeight);
}

QRect DrawLegendLayout(QPainter& painter, const PlotLegendLayout& layout, const QString (&rows)[kLegendRows],
                       const Rgb colour[4], double unitX, double unitY) {
  if (!layout.shown) return {};
  const QFontMetricsF metrics(painter.font(), painter.device());
  // Whole device pixels, so the outline and the swatches' edges stay sharp on the screen.
  const auto device = [&](const PixelRect& r) {
    // Layout right and bottom edges are exclusive and QRect's corners inclusive, hence the -1:
    // left 10 and right 50 at unitX 1 give x 10 to 49, which is 40 pixels.
    return QRect(QPoint(std::lround(r.left * unitX), std::lround(r.top * unitY)),
                 QPoint(std::lround(r.right * unitX) - 1, std::lround(r.bottom * unitY) - 1));
  };
  const QRect box = device(layout.box);
  painter.save();
  painter.fillRect(box, Qt::white);
  // A pixel wide on the screen; a unit (a tenth of a millimetre) on paper, where a printer's
  // pixel is too fine a line to see.
  painter.setPen(QPen(Qt::black, std::max(1.0, std::round(unitX))));
  // Shrunk by one so the stroke stays inside the filled box.
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  for (int k = 0; k < 4; ++k) {
    const QRect swatch = device(layout.swatch[k]);
    painter.fillRect(swatch, ToQColor(colour[k]));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  for (int r = 0; r < kLegendRows; ++r) {
    // drawText at a point takes the baseline, so one ascent is added to each row's top.
    painter.drawText(QPointF(layout.textLeft * unitX, layout.rowTop[r] * unitY + metrics.ascent()), rows[r]);
  }
  painter.restore();
  return box;
}

QRect DrawPlotLegend(QPainter& painter, const PlotPaintPlan& plan) {
  if (!plan.dots) return {};
  const PlotFrame& frame = plan.plan.frame;
  const PlotLegendLayout layout =
      PlaceLegendFor(QFontMetricsF(painter.font(), painter.device()), frame.area, PlotTransform(frame),
                     plan.plan.channel, plan.plan.dotSize, plan.plan.powerBreak, 1, 1);
  QString rows[kLegendRows];
  // The rows are built again here, since PlaceLegendFor keeps its own copy only for measuring.
  LegendRows(plan.plan.channel, plan.plan.powerBreak, rows);
  return DrawLegendLayout(painter, layout, rows, plan.colour, 1, 1);
}

}  // namespace orvane::ui
