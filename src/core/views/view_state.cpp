/*
 * Holds the single gViews, which starts as a constant initial state that ResetViewState restores
 * whole. RestartViews resets only the Listing's scroll and the Plot's follow flags.
 */
#include "views/view_state.h"

namespace orvane {

namespace {

// Its parts follow ViewState's members: format, listing, plot, plotStyle, chart.
constexpr ViewState kInitialViews{
    {2, 1, 1},
    {0, 0},
    {0, 0, 0, -1, 0, {}, 50, 50, " ", false},
    {{80.0f, 60.0f, 40.0f},
     5,
     1000,
     {kDefaultPlotColour[0], kDefaultPlotColour[1], kDefaultPlotColour[2], kDefaultPlotColour[3]}},
    {0, -1, {}, {}, 0, {true, 0.0f, 255.0f, 0, 255}, {0.0f, 0.0f}, ""},
};

}  // namespace

ViewState gViews = kInitialViews;

void ResetViewState() { gViews = kInitialViews; }

void RestartViews() {
  gViews.listing.topIndex = 0;
  gViews.plot.follow = false;
  gViews.plot.followHeld = false;
  gViews.plot.followFirstFix = false;
}

}  // namespace orvane
