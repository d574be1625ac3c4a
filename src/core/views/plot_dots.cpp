/*
 * Turns one record, or the current position, into clipped and coloured squares for the Plot. Both
 * public functions project the position through the plan's frame and return nothing when the point
 * falls outside the plot area. Otherwise they size squares from plan.dotSize and clip each one
 * with ClippedSquare. Keep appends only non-empty squares, so the count returned is always the
 * number of drawable entries in out.
 */
#include "views/plot_dots.h"

namespace orvane {
namespace {

// A square from (left, top) with side d, clipped to the area; 64-bit corners, since a dot
// size read from the settings file is not checked.
PixelRect ClippedSquare(int64_t left, int64_t top, int64_t side, const PixelRect& area) {
  const PixelRect& a = area;
  const int64_t l = std::max<int64_t>(left, a.left), t = std::max<int64_t>(top, a.top);
  const int64_t r = std::min<int64_t>(left + side, a.right), b = std::min<int64_t>(top + side, a.bottom);
  // When clipping leaves nothing, an empty square at the area's corner comes back, and Keep then
  // drops it.
  if (r <= l || b <= t) return {a.left, a.top, a.left, a.top};
  return {static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r), static_cast<int32_t>(b)};
}

// A square clipped away leaves no gap, so out[0..n) holds only drawable squares.
int Keep(const PixelRect& rect, int colour, PlotSquare out[], int n) {
  if (rect.Empty()) return n;
  out[n] = {rect, colour};
  return n + 1;
}

}  // namespace

int RecordDotSquares(const PlotDotPlan& plan, int32_t latitude, int32_t longitude, const uint8_t raw[4],
                     PlotSquare out[4]) {
  const PlotPoint p = PlotProject(plan.frame, latitude, longitude);
  const PixelRect& area = plan.frame.area;
  if (!PlotAreaContains(area, p)) return 0;
  const int64_t d = plan.dotSize;
  if (plan.channel == kPlotChannelAll) {
    int n = 0;
    // The four quadrants meet at the projected point. With d = 3 at (10, 10), channel 1 covers x
    // and y from 7 to 10, and channel 4 covers them from 10 to 13, right and bottom outside.
    const int64_t left[4] = {p.x - d, p.x, p.x - d, p.x};
    const int64_t top[4] = {p.y - d, p.y - d, p.y, p.y};
    for (int c = 0; c < 4; ++c) {
      const PlotColour colour = ColourForValue(plan.lookup[c][raw[c]], plan.powerBreak);
      n = Keep(ClippedSquare(left[c], top[c], d, area), colour, out, n);
    }
    return n;
  }
  float value;
  if (plan.channel == kPlotChannelBest) {
    const float values[4] = {plan.lookup[0][raw[0]], plan.lookup[1][raw[1]], plan.lookup[2][raw[2]],
                             plan.lookup[3][raw[3]]};
    value = BestValue(values);
  } else {
    value = plan.lookup[plan.channel][raw[plan.channel]];
  }
  // d / 2 truncates, so for d = 3 the square runs from p - 1 to p + 2.
  return Keep(ClippedSquare(p.x - d / 2, p.y - d / 2, d, area), ColourForValue(value, plan.powerBreak), out,
              0);
}

bool CurrentPositionSquare(const PlotDotPlan& plan, int32_t latitude, int32_t longitude, PlotSquare& out) {
  const PlotPoint p = PlotProject(plan.frame, latitude, longitude);
  const PixelRect& area = plan.frame.area;
  if (!PlotAreaContains(area, p)) return false;
  const int64_t d = plan.dotSize;
  out = {ClippedSquare(p.x - d, p.y - d, 2 * d, area), kColourCurrentPosition};
  return !out.rect.Empty();
}

}  // namespace orvane
