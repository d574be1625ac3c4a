/*
 * Decides what is printed besides the dots for one job: the background map, a title block and the
 * colour legend, all placed in the page's map rectangle. PlanPrintPlotExtras maps the plan onto
 * the page and lays out the title block. Only when there is no title block does it place the
 * legend, by the Plot's own layout rule. PrintShownPlot gathers the Plot's colouring and hands the
 * plan and its extras to PrintPlot. The remaining functions convert legend layouts between the
 * Plot's pixel rectangles and the printer's rectangles.
 */
#include "map/printed_plot_extras.h"

#include <string>

#include "map/background_map.h"
#include "map/printed_title_block.h"
#include "print/plot_page.h"
#include "views/geo_transform.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The printed legend has as many rows as the Plot's, so the conversions can copy row tops one for
// one.
static_assert(kPrintLegendRows == kLegendRows);

PrintRect ToPrintRect(const PixelRect& r) { return {r.left, r.top, r.right, r.bottom}; }

// Fills the five rows (a title and four lines), measures them on the target, and refuses text that
// does not fit the area. A transform from the map bounds onto the area then lets the Plot's rule
// judge the corners by printed positions.
bool PlaceLegend(PrintTarget& target, const PixelRect& area, const MapRect& bounds, int32_t dotSize,
                 const DotColouring& colouring, PrintLegend& legend) {
  PlotLegendTexts texts{};
  PlotLegendTextsFor(colouring.channel, colouring.powerBreak, texts);
  legend.row[0] = texts.title;
  for (int k = 0; k < 4; ++k) legend.row[k + 1] = texts.line[k];
  int64_t textWidth = 0, rowHeight = 0;
  target.MeasureLegend(legend.row, textWidth, rowHeight);
  // Rejects a measurement that is negative, has no height, or is larger than the area.
  if (textWidth < 0 || rowHeight < 1 || textWidth > area.Width() || rowHeight > area.Height()) return false;
  const GeoTransform t = GeoTransformOnto(area, bounds.top, bounds.left, bounds.bottom, bounds.right);
  const PlotLegendLayout layout =
      PlotLegendPlace(area, t, dotSize, static_cast<int32_t>(textWidth), static_cast<int32_t>(rowHeight));
  if (!layout.shown) return false;
  SetPrintLegendLayout(layout, legend);
  return true;
}

}  // namespace

void SetPrintLegendLayout(const PlotLegendLayout& layout, PrintLegend& legend) {
  legend.box = ToPrintRect(layout.box);
  for (int k = 0; k < 4; ++k) legend.swatch[k] = ToPrintRect(layout.swatch[k]);
  legend.textLeft = layout.textLeft;
  for (int r = 0; r < kPrintLegendRows; ++r) legend.rowTop[r] = layout.rowTop[r];
}

// Each edge is truncated toward zero to a whole tenth of a millimetre.
PixelRect PrintPixelRect(const PrintRect& r) {
  return {static_cast<int>(r.left), static_cast<int>(r.top), static_cast<int>(r.right),
          static_cast<int>(r.bottom)};
}

PlotLegendLayout PrintedLegendLayout(const PrintLegend& legend) {
  PlotLegendLayout layout{};
  layout.shown = true;
  layout.box = PrintPixelRect(legend.box);
  for (int k = 0; k < 4; ++k) layout.swatch[k] = PrintPixelRect(legend.swatch[k]);
  layout.textLeft = static_cast<int32_t>(legend.textLeft);
  for (int r = 0; r < kLegendRows; ++r) layout.rowTop[r] = static_cast<int32_t>(legend.rowTop[r]);
  return layout;
}

PrintPlotExtras PlanPrintPlotExtras(PrintTarget& target, const PrintPlotPlan& plan, const PrintablePage& page,
                                    const DotColouring& colouring) {
  PrintPlotExtras extras;
  const bool map = BackgroundMapDrawn(), legend = gViews.plot.showLegend;
  if (!map && !legend && !plan.titleBlock) return extras;
  PlotPageMapping mapping;
  PrintRect area;
  MapRect bounds;
  // If the plan does not map onto the page, or the map area has no extent, every extra is left
  // off.
  if (!MapPlanToPage(plan, page, mapping) || !PrintedMapArea(mapping, area, bounds)) {
    return extras;
  }
  extras.map = map;
  extras.mapArea = area;
  extras.mapBounds = bounds;
  extras.titleBlock = plan.titleBlock && LayOutTitleBlock(target, mapping, area, bounds, page, plan.dotSize,
                                                          colouring, extras.title);
  // The title block carries the legend: printed once, and off the dots.
  extras.legend =
      legend && !extras.titleBlock &&
      PlaceLegend(target, PrintPixelRect(area), bounds, plan.dotSize, colouring, extras.legendBox);
  return extras;
}

bool PrintShownPlot(PrintTarget& target, const PrintPlotPlan& plan, const PrintablePage& page) {
  const PlotStyle& style = gViews.plotStyle;
  // Uses the Plot's current channel and its three power breaks, so the print matches what is
  // shown.
  const DotColouring colouring{gViews.plot.channel,
                               {style.powerBreak[0], style.powerBreak[1], style.powerBreak[2]}};
  return PrintPlot(gSurvey, gCal, target, plan, page, colouring,
                   PlanPrintPlotExtras(target, plan, page, colouring));
}

}  // namespace orvane
