#include "views/plot_view.h"

#include "app/shell.h"

namespace orvane {

PlotView gPlotView{0, 0, 0, -1};

void PlotResetView() {
  gPlotView.centreLatitude = 0;
  gPlotView.centreLongitude = 0;
  gPlotView.scale = 0;
  GetShell().SetViewTitle(View::Plot, "Plot");
  GetShell().RequestRepaint(View::Plot, Area::Whole, true);
}

}  // namespace orvane
