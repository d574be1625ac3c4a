#pragma once
// The colour class of a calibrated reading against the three power breaks: what the Plot
// and the printed plot colour their dots by.

#include <cstdint>

namespace orvane {

// Plot channel choices beside the four channels 0 to 3.
constexpr int32_t kPlotChannelAll = 4;
constexpr int32_t kPlotChannelBest = 5;
constexpr int32_t kPlotChannelChoices = 6;

enum PlotColour { kColourHigh, kColourMid, kColourLow, kColourNone };

// High above break 1, else mid above break 2, else low above break 3, else none: a value
// equal to a break takes the lower colour.
PlotColour ColourForValue(float value, const float powerBreak[3]);

// The largest of the four calibrated values, channel 1 first.
float BestValue(const float value[4]);

}  // namespace orvane
