#pragma once
// The arithmetic of the Chart window: the hit count of every raw reading of a channel, the
// layout, the reading axis and the scales, the curve, the labels and the pointer readout.

#include <cstdint>
#include <string>

#include "views/pixel_rect.h"
#include "views/pixel_run.h"

namespace orvane {

constexpr int kHistogramBins = 256;

struct Histogram {
  int32_t hits[kHistogramBins];
  int32_t maxHits;
};

// Counts each raw reading (every record counts, whatever its flags). Returns true when a
// count is above 0; with no readings the histogram is left as it was.
bool CountHits(const uint8_t* readings, int count, Histogram& histogram);

struct ChartLayoutRects {
  PixelRect strip;
  PixelRect textBox;
  PixelRect area;   // below the strip
  PixelRect graph;  // inside the area, with room for the labels
};

// numberWidth and numberHeight: the size of the widest hit count label ("18888").
ChartLayoutRects ChartLayout(const PixelRect& client, int32_t numberWidth, int32_t numberHeight);

// The four channel buttons along the strip.
constexpr int kChartButtonCount = 4;
PixelRect ChartButtonRect(int k);

// The reading axis: from the smallest to the largest calibrated value of the channel's
// lookup (lowRaw and highRaw are the first raw readings that hold them). A table whose values
// are all equal (or not all finite numbers) gives a raw axis from 0 to 255 instead.
struct ChartAxis {
  bool raw;
  float low;
  float high;
  int lowRaw;
  int highRaw;
};
ChartAxis ChartAxisFor(const float lookup[kHistogramBins]);

// The value the axis places raw reading i at.
inline float AxisValue(const ChartAxis& axis, const float lookup[kHistogramBins], int i) {
  return axis.raw ? static_cast<float>(i) : lookup[i];
}

struct ChartScales {
  float vertical;    // pixels per hit
  float horizontal;  // pixels per calibrated unit
};
ChartScales ChartScalesFor(const PixelRect& graph, int32_t maxHits, const ChartAxis& axis);

// A pixel offset from a float product, truncated toward zero; a value that is not a number
// counts as 0 and a huge one is held to a range any window can take.
int32_t TruncatePixel(float value);

struct ChartPoint {
  int32_t x;
  int32_t y;
};
// The curve: one point per raw reading, from 0 to 255.
void ChartCurve(const PixelRect& graph, const Histogram& histogram, const float lookup[kHistogramBins],
                const ChartAxis& axis, const ChartScales& scales, ChartPoint out[kHistogramBins]);

// The x of the marker line at a raw reading.
int32_t ChartMarkX(const PixelRect& graph, const float lookup[kHistogramBins], const ChartAxis& axis,
                   const ChartScales& scales, int raw);

// The two-pixel axes down the left and along the bottom of the graph, in black.
void ChartAxesRuns(const PixelRect& graph, PixelRun out[4]);

// A text anchored at (x, y): its left or right edge on x, its top or bottom on y.
struct ChartLabel {
  std::string text;
  int32_t x;
  int32_t y;
  bool rightAligned;
  bool bottomAligned;
};
constexpr int kChartLabels = 6;
// The reading at each end of the axis, "Reading", the largest hit count, "0" and "Hits".
void ChartLabels(const PixelRect& graph, int32_t lineHeight, int32_t maxHits, const std::string& lowText,
                 const std::string& highText, ChartLabel out[kChartLabels]);

// The readout for the pointer at (x, y) in the graph: "Reading = ...,  Hits = ..." with the
// reading whole (truncated) for reading format 0, with three decimals for format 3 and one
// decimal otherwise.
std::string ChartPointerText(const PixelRect& graph, const ChartAxis& axis, const ChartScales& scales,
                             int32_t x, int32_t y, int decimalPlaces);

}  // namespace orvane
