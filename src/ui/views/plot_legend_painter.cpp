#include "ui/views/plot_legend_painter.h"

#include <QPainter>
#include <algorithm>

#include "ui/views/survey_text.h"
#include "ui/views/view_drawing.h"
#include "views/plot_legend.h"

namespace orvane::ui {

QRect DrawPlotLegend(QPainter& painter, const PlotPaintPlan& plan) {
  if (!plan.dots) return {};
  PlotLegendTexts texts{};
  PlotLegendTextsFor(plan.plan.channel, plan.plan.powerBreak, texts);
  QString rows[kLegendRows] = {SurveyText(texts.title)};
  for (int k = 0; k < 4; ++k) rows[k + 1] = QString::fromUtf8(texts.line[k]);
  const QFontMetrics metrics = painter.fontMetrics();
  int widest = 0;
  for (const QString& row : rows) widest = std::max(widest, metrics.horizontalAdvance(row));
  const PlotFrame& frame = plan.plan.frame;
  const PlotLegendLayout layout =
      PlotLegendPlace(frame.area, PlotTransform(frame), plan.plan.dotSize, widest, metrics.height());
  if (!layout.shown) return {};

  const QRect box = ToQRect(layout.box);
  painter.save();
  painter.fillRect(box, Qt::white);
  painter.setPen(Qt::black);
  painter.drawRect(box.adjusted(0, 0, -1, -1));
  for (int k = 0; k < 4; ++k) {
    const QRect swatch = ToQRect(layout.swatch[k]);
    painter.fillRect(swatch, ToQColor(plan.colour[k]));
    painter.drawRect(swatch.adjusted(0, 0, -1, -1));
  }
  for (int r = 0; r < kLegendRows; ++r)
    painter.drawText(layout.textLeft, layout.rowTop[r] + metrics.ascent(), rows[r]);
  painter.restore();
  return box;
}

}  // namespace orvane::ui
