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
  for (int k = 0; k < 4; ++k) rows[k + 1] = QString::fromUtf8(texts.line[k]);
}

}  // namespace

PlotLegendLayout PlaceLegendFor(const QFontMetricsF& metrics, const PixelRect& area, const GeoTransform& t,
                                int32_t channel, int32_t dotSize, const float powerBreak[3], double unitX,
                                double unitY) {
  QString rows[kLegendRows];
  LegendRows(channel, powerBreak, rows);
  qreal widest = 0;
  for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
  return PlotLegendPlace(area, t, dotSize, static_cast<int32_t>(std::ceil(widest / unitX)),
                         static_cast<int32_t>(std::ceil(metrics.height() / unitY)));
}

QRect DrawPlotLegendIn(QPainter& painter, const PixelRect& area, const GeoTransform& t, int32_t channel,
                       int32_t dotSize, const float powerBreak[3], const Rgb colour[4], double unitX,
                       double unitY) {
  QString rows[kLegendRows];
  LegendRows(channel, powerBreak, rows);
  const QFontMetricsF metrics(painter.font(), painter.device());
  const PlotLegendLayout layout =
      PlaceLegendFor(metrics, area, t, channel, dotSize, powerBreak, unitX, unitY);
  if (!layout.shown) return {};

  // Whole device pixels, so the outline and the swatches' edges stay sharp on the screen.
  const auto device = [&](const PixelRect& r) {
    return QRect(QPoint(std::lround(r.left * unitX), std::lround(r.top * unitY)),
                 QPoint(std::lround(r.right * unitX) - 1, std::lround(r.bottom * unitY) - 1));
  };
  const QRect box = device(layout.box);
  painter.save();
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  for (int k = 0; k < 4; ++k) {
    const QRect swatch = device(layout.swatch[k]);
    painter.fillRect(swatch, ToQColor(colour[k]));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  for (int r = 0; r < kLegendRows; ++r) {
    painter.drawText(QPointF(layout.textLeft * unitX, layout.rowTop[r] * unitY + metrics.ascent()), rows[r]);
  }
  painter.restore();
  return box;
}

QRect DrawPlotLegend(QPainter& painter, const PlotPaintPlan& plan) {
  if (!plan.dots) return {};
  const PlotFrame& frame = plan.plan.frame;
  return DrawPlotLegendIn(painter, frame.area, PlotTransform(frame), plan.plan.channel, plan.plan.dotSize,
                          plan.plan.powerBreak, plan.colour, 1.0, 1.0);
}

}  // namespace orvane::ui
