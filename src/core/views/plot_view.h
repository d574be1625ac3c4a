#pragma once
// What part of the world the Plot window shows, and which channel it colours by.

#include <cstdint>

namespace orvane {

constexpr int kPlotZoomAutoCommand = 4109;

struct PlotView {
  int32_t centreLatitude;   // milliseconds of arc
  int32_t centreLongitude;  // milliseconds of arc
  int32_t scale;            // milliseconds of arc per pixel; 0 fits the world at the next paint
  int32_t markedRecord;     // -1 for none
  int32_t channel;          // 0-based: 0..3 a channel, 4 all, 5 best
};

// Centre (0, 0), scale 0, title "Plot" (after Close and after a data file is loaded).
void PlotResetView();

}  // namespace orvane
