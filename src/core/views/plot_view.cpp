#include "views/plot_view.h"

#include "base/shell.h"
#include "views/view_state.h"

namespace orvane {

void PlotResetView() {
  PlotView& plot = gViews.plot;
  plot.centreLatitude = 0;
  plot.centreLongitude = 0;
  plot.scale = 0;
  GetShell().SetViewTitle(View::Plot, "Plot");
  GetShell().RequestRepaint(View::Plot, Area::Whole, true);
}

}  // namespace orvane
