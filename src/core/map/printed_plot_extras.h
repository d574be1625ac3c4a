#pragma once
// The printed plot as the Plot shows it: its dots in the Plot's colours, with the background
// map under them and the colour legend over them when the Plot shows those. Both are placed
// on paper through the transform the dots are printed by, the legend by the Plot's own rule
// (the corner that hides the fewest printed dots), in tenths of a millimetre.

#include "print/print_plot.h"
#include "print/print_target.h"
#include "views/pixel_rect.h"
#include "views/plot_legend.h"

namespace orvane {

// The extras of a plan on that page: none (and the target not asked) while the legend is
// off, no map is shown and the plan wants no title block, or when the map rectangle has no
// area on the page. With the title block the legend is printed in the block only.
PrintPlotExtras PlanPrintPlotExtras(PrintTarget& target, const PrintPlotPlan& plan, const PrintablePage& page,
                                    const DotColouring& colouring);

// A rectangle of the page as the drawings through a GeoTransform count it: page rectangles
// are a few thousand tenths of a millimetre, well within a pixel's range.
PixelRect PrintPixelRect(const PrintRect& rect);

// The legend the job placed, as the Plot's legend painter takes it.
PlotLegendLayout PrintedLegendLayout(const PrintLegend& legend);

// A legend the Plot's rules laid out, in the printer's terms.
void SetPrintLegendLayout(const PlotLegendLayout& layout, PrintLegend& legend);

// File > Print > Plot once PrintPlotBox is confirmed: the Plot's channel, breaks and extras
// printed on the target. True when printed to the end.
bool PrintShownPlot(PrintTarget& target, const PrintPlotPlan& plan, const PrintablePage& page);

}  // namespace orvane
