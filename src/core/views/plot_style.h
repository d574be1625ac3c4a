#pragma once
// How the Plot colours its dots: three power breaks, four colours and a dot size.

#include <cstdint>

namespace orvane {

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
};

enum PlotColour { kColourHigh, kColourMid, kColourLow, kColourNone };

struct PlotStyle {
  float powerBreak[3];    // break 1 > break 2 > break 3, calibrated units
  int32_t dotSize;        // pixels
  int32_t maxPlotTimeMs;  // a paint slower than this suspends plotting while recording
  Rgb colour[4];          // high, mid, low, none
};

// Reads "Colours.txt" from the program folder over the default colours. Returns 0, or the
// error number when the file cannot be opened (the defaults then stay).
int LoadPlotColours();

}  // namespace orvane
