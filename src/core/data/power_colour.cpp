/*
 * Classes a calibrated value by three breaks, tested from the first down, and picks the largest of
 * four channel values.
 */
#include "data/power_colour.h"

namespace orvane {

PlotColour ColourForValue(float value, const float powerBreak[3]) {
  if (value > powerBreak[0]) return kColourHigh;
  if (value > powerBreak[1]) return kColourMid;
  if (value > powerBreak[2]) return kColourLow;
  return kColourNone;
}

float BestValue(const float value[4]) {
  float best = value[0];
  for (int c = 1; c < 4; ++c) {
    // The comparison is strict, so a tie keeps the lower-numbered channel.
    if (value[c] > best) best = value[c];
  }
  return best;
}

}  // namespace orvane
