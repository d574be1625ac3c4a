#pragma once
// The state of the views: display formats, where the Listing is scrolled, what the Plot and
// the Chart show and how the Plot colours its dots. One instance, gViews, owned by the
// views; only the user-interface thread touches it. The windows themselves keep only
// what the window system needs.

#include "data/display_format.h"
#include "views/chart_view.h"
#include "views/listing_view.h"
#include "views/plot_style.h"
#include "views/plot_view.h"

namespace orvane {

struct ViewState {
  DisplayFormat format;
  ListingView listing;
  PlotView plot;
  PlotStyle plotStyle;
  ChartView chart;
};

extern ViewState gViews;

// The state at start-up, before the settings are read.
void ResetViewState();

// The frame starts again: the Listing at its top, Follow off until the settings turn it on.
// What the windows measured stays (they are shown, and sized, before the frame's start-up
// runs), and so do the formats and colours, which the settings set.
void RestartViews();

}  // namespace orvane
