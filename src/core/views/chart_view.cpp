#include "views/chart_view.h"

#include <cstdio>

#include "base/shell.h"
#include "data/calibration.h"
#include "data/survey.h"
#include "views/value_format.h"
#include "views/view_state.h"

namespace orvane {

namespace {

bool ValidRecord(int index) { return index >= 0 && index < gSurvey.records.count; }

// The reading at an end of the axis: as the reading format shows that raw reading, or the
// raw number itself on a raw axis.
std::string EndLabel(int channel, const ChartAxis& axis, int raw) {
  if (axis.raw) return std::to_string(raw);
  char text[kValueTextSize];
  return FormatReading(channel, static_cast<uint8_t>(raw), text, sizeof text);
}

// The raw readings the axis ends are labelled with. A calibrated label shows the value of
// the first raw reading that holds the end's value; a raw label names the end of the raw
// range there, 0 or 255 (a falling table puts 255 on the left), even where a table that ends
// flat reaches its largest value well before 255.
void EndRaws(const ChartAxis& axis, int& low, int& high) {
  low = axis.lowRaw;
  high = axis.highRaw;
  if (gViews.format.decimalPlaces != kDecimalsRaw) return;
  const bool falls = axis.lowRaw > axis.highRaw;
  low = falls ? kHistogramBins - 1 : 0;
  high = falls ? 0 : kHistogramBins - 1;
}

}  // namespace

int32_t ClampChartChannel(int32_t channel) { return channel >= 0 && channel < kChannels ? channel : 0; }

int BuildHistogram(int channel) {
  if (gSurvey.records.count == 0 || channel < 0 || channel >= kChannels) return 0;
  return CountHits(gSurvey.records.reading[channel], gSurvey.records.count, gViews.chart.histogram) ? 1 : 0;
}

void ChartSetLayout(const PixelRect& client, int32_t numberWidth, int32_t numberHeight, int32_t lineHeight) {
  gViews.chart.layout = ChartLayout(client, numberWidth, numberHeight);
  gViews.chart.lineHeight = lineHeight;
}

bool ChartChooseChannel(int32_t channel) {
  if (gSurvey.records.count == 0 || channel == gViews.chart.channel) return false;
  gViews.chart.channel = channel;
  ChartClearLabel();
  GetShell().RequestRepaint(View::Chart, Area::Whole, true);
  return true;
}

bool ChartPointerMoved(int32_t x, int32_t y) {
  const PixelRect& graph = gViews.chart.layout.graph;
  if (!graph.Contains(x, y)) return false;
  gViews.chart.channel = ClampChartChannel(gViews.chart.channel);
  const ChartScales& scales = gViews.chart.scales;
  if (gSurvey.records.count == 0 || !(scales.vertical > 0) || !(scales.horizontal > 0)) return false;
  const std::string text =
      ChartPointerText(graph, gViews.chart.axis, scales, x, y, gViews.format.decimalPlaces);
  std::snprintf(gViews.chart.label, sizeof gViews.chart.label, "%s", text.c_str());
  return true;
}

const char* ChartLabelText() {
  if (gSurvey.records.count == 0 || gViews.chart.label[0] == '\0') return " ";
  return gViews.chart.label;
}

void ChartClearLabel() { gViews.chart.label[0] = '\0'; }

void ChartBeginPaint(ChartPaintPlan& plan) {
  const int channel = ClampChartChannel(gViews.chart.channel);
  plan.hasData = BuildHistogram(channel) == 1;
  plan.mark = false;
  if (!plan.hasData) return;
  const float* lookup = gCal[channel].lookup;
  const PixelRect& graph = gViews.chart.layout.graph;
  const Histogram& histogram = gViews.chart.histogram;
  gViews.chart.axis = ChartAxisFor(lookup);
  gViews.chart.scales = ChartScalesFor(graph, histogram.maxHits, gViews.chart.axis);
  const ChartAxis& axis = gViews.chart.axis;
  ChartAxesRuns(graph, plan.axes);
  int lowRaw = 0, highRaw = 0;
  EndRaws(axis, lowRaw, highRaw);
  ChartLabels(graph, gViews.chart.lineHeight, histogram.maxHits, EndLabel(channel, axis, lowRaw),
              EndLabel(channel, axis, highRaw), plan.labels);
  ChartCurve(graph, histogram, lookup, axis, gViews.chart.scales, plan.curve);
  const int marked = gViews.chart.markedRecord;
  if (ValidRecord(marked)) {
    plan.mark = true;
    plan.markX =
        ChartMarkX(graph, lookup, axis, gViews.chart.scales, gSurvey.records.reading[channel][marked]);
  }
}

}  // namespace orvane
