/*
 * Decides each strip button's look from a ViewButtonFacts value, so the look functions depend only
 * on their arguments. The Facts functions gather that value from the store, the current reading
 * and gViews.
 */
#include "views/view_buttons.h"

#include "data/current_reading.h"
#include "data/power_colour.h"
#include "views/plot_geometry.h"
#include "views/plot_view.h"
#include "views/view_state.h"

namespace orvane {

ButtonLook PlotButtonLook(int k, bool held, const ViewButtonFacts& facts) {
  const bool empty = facts.records == 0;
  const ButtonLook pressedOrNot = held ? ButtonLook::Down : ButtonLook::Up;
  // The first kPlotChannelChoices buttons are channels; button k shows pressed when the chosen
  // channel equals k.
  if (k < kPlotChannelChoices) {
    if (empty) return ButtonLook::Greyed;
    return facts.channel == k ? ButtonLook::Down : ButtonLook::Up;
  }
  // The remaining buttons map to command ids by offset from kPlotButtonFirstId.
  switch (kPlotButtonFirstId + k) {
    case kPlotZoomInCommand:
    case kPlotZoomOutCommand:
      // Zoom In and Out are greyed only when there are no records and no fresh position.
      return empty && !facts.currentFresh ? ButtonLook::Greyed : pressedOrNot;
    case kPlotZoomAutoCommand:
      return empty ? ButtonLook::Greyed : pressedOrNot;
    default:
      return pressedOrNot;
  }
}

ButtonLook ChartButtonLook(int k, const ViewButtonFacts& facts) {
  if (facts.records == 0) return ButtonLook::Greyed;
  return facts.channel == k ? ButtonLook::Down : ButtonLook::Up;
}

ViewButtonFacts PlotButtonFacts() {
  return {gSurvey.records.count, SnapshotCurrent().freshness != 0, gViews.plot.channel};
}

// currentFresh is always false here; ChartButtonLook never reads it.
ViewButtonFacts ChartButtonFacts() { return {gSurvey.records.count, false, gViews.chart.channel}; }

}  // namespace orvane
