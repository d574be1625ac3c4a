#pragma once
// How the Plot colours its dots: three power breaks, four colours and a dot size.

#include <cstdint>
#include <string>

#include "base/regular_file.h"
#include "data/power_colour.h"
#include "views/pixel_run.h"

namespace orvane {

struct PlotStyle {
  float powerBreak[3];    // break 1 > break 2 > break 3, calibrated units
  int32_t dotSize;        // pixels
  int32_t maxPlotTimeMs;  // a paint slower than this suspends plotting while recording
  Rgb colour[4];          // high, mid, low, none
};

constexpr Rgb kDefaultPlotColour[4] = {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 0}};
constexpr const char* kPlotColoursFileName = "Colours.txt";

// One line of the colours file applied to the colours: a letter H, M, L or N (either case)
// and red, green and blue from 0 to 255. Comments ("#" first), other letters, missing or
// out-of-range numbers change nothing.
void ApplyColourLine(const char* line, Rgb colour[4]);

// A colours file read: the default colours, then every line of the file over them (the
// defaults alone when it cannot be opened).
struct PlotColoursFile : FileRead {
  Rgb colour[4];
};
PlotColoursFile ReadPlotColours(const std::string& path);

// The colours of ReadPlotColours taken for the Plot. Returns 0, or the error number when
// the file cannot be opened (the defaults then stay).
int LoadPlotColoursFrom(const std::string& path);

// LoadPlotColoursFrom the "Colours.txt" of the program folder.
int LoadPlotColours();

}  // namespace orvane
