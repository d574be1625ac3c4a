#pragma once
// The dots of the Plot: which squares a record or the current position covers, and in
// which colour, for each channel choice.

#include <cstdint>

#include "data/power_colour.h"
#include "views/pixel_run.h"
#include "views/plot_geometry.h"
#include "views/plot_style.h"

namespace orvane {

// The square of the current position, beside the four dot colours.
constexpr int kColourCurrentPosition = 4;
constexpr Rgb kCurrentPositionRgb{128, 0, 128};

struct PlotSquare {
  PixelRect rect;
  int colour;  // a PlotColour or kColourCurrentPosition
};

// Everything a paint needs to place and colour the dots.
struct PlotDotPlan {
  PlotFrame frame;
  int32_t channel;  // 0 to 5
  int32_t dotSize;
  float powerBreak[3];
  const float* lookup[4];  // the calibration lookups of the four channels
};

// The squares of one record, clipped to the plot area: none when its position projects
// outside the area, one for a channel or "Best", four for "All" (channel 1 top left,
// 2 top right, 3 bottom left, 4 bottom right). Returns how many it wrote.
int RecordDotSquares(const PlotDotPlan& plan, int32_t latitude, int32_t longitude, const uint8_t raw[4],
                     PlotSquare out[4]);

// The current position's square, twice the dot size across; false when the position
// projects outside the plot area.
bool CurrentPositionSquare(const PlotDotPlan& plan, int32_t latitude, int32_t longitude, PlotSquare& out);

}  // namespace orvane
