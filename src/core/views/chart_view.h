#pragma once
// The Chart window's state and what it does: the channel it counts, the hit counts, the
// pointer readout and the marked record. The window reports its size, the pointer and its
// buttons here and draws what ChartBeginPaint plans.

#include <cstdint>

#include "views/chart_histogram.h"

namespace orvane {

constexpr int kChartLabelSize = 128;  // room for any reading and hit count

struct ChartView {
  int32_t channel;       // 0..3
  int32_t markedRecord;  // -1 for none
  Histogram histogram;
  ChartLayoutRects layout;
  int32_t lineHeight;  // of the chart font
  ChartAxis axis;      // of the last paint, for the pointer
  ChartScales scales;
  char label[kChartLabelSize];  // the pointer readout
};

// A channel as the settings file may hold it, brought into 0..3 (0 otherwise).
int32_t ClampChartChannel(int32_t channel);

// Counts the channel's readings over the store into the hit counts. 0 when the store is
// empty (the counts stay) or the channel is not 0..3; else 1 when a count is above 0.
int BuildHistogram(int channel);

// The window's client rectangle or font changed. numberWidth and numberHeight: the size of
// "18888" in the window's default font; lineHeight: the chart font's.
void ChartSetLayout(const PixelRect& client, int32_t numberWidth, int32_t numberHeight, int32_t lineHeight);

// A channel button pressed: true when the channel changed.
bool ChartChooseChannel(int32_t channel);

// The pointer moved to (x, y): true when the readout changed and wants drawing.
bool ChartPointerMoved(int32_t x, int32_t y);
// The text the text box shows; a single space when there is none or no records.
const char* ChartLabelText();
void ChartClearLabel();

struct ChartPaintPlan {
  bool hasData;  // false: "- No Data -" on the graph
  PixelRun axes[4];
  ChartLabel labels[kChartLabels];
  ChartPoint curve[kHistogramBins];
  bool mark;  // a line at markX from the graph's top to its bottom
  int32_t markX;
};

// Counts the hits and plans the paint; keeps the axis and scales for the pointer.
void ChartBeginPaint(ChartPaintPlan& plan);

}  // namespace orvane
