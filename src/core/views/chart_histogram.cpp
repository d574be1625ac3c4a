/*
 * Turns a channel's raw readings and its 256-entry lookup into the parts of a hit-count chart.
 * CountHits fills the bins and ChartLayout places the graph. ChartAxisFor picks the reading range,
 * and ChartScalesFor turns the graph size, the top count and that range into pixels per hit and
 * pixels per unit. ChartCurve, ChartMarkX and ChartPointerText all map between readings and pixels
 * through that one axis and its scales, so all three must use the same pair.
 */
#include "views/chart_histogram.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "views/button_strip.h"
#include "views/pixel_run.h"
#include "views/plot_texts.h"

namespace orvane {
namespace {

// The text box starts 130 pixels from the left, past the four 25-pixel buttons at a 29-pixel
// pitch; the last button ends at 4 + 3*29 + 25 = 116.
constexpr int32_t kTextBoxLeft = 130;
constexpr int32_t kButtonSize = 25;
constexpr float kPixelLimit = 1.0e7f;  // far beyond any window, far inside 32 bits
constexpr Rgb kBlack{0, 0, 0};

// Clamps before casting because converting a double outside int32_t's range is undefined. NaN
// gives 0, and the cast truncates toward zero, so -2.9 gives -2.
int32_t TruncateToInt(double value) {
  if (std::isnan(value)) return 0;
  const double limit = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::clamp(value, -limit, limit));
}

}  // namespace

// Each reading is a uint8_t, so it always lands in one of the 256 bins. Any positive count makes
// maxHits at least 1.
bool CountHits(const uint8_t* readings, int count, Histogram& histogram) {
  if (count <= 0) return false;
  std::fill(std::begin(histogram.hits), std::end(histogram.hits), 0);
  for (int i = 0; i < count; ++i) ++histogram.hits[readings[i]];
  histogram.maxHits = *std::max_element(std::begin(histogram.hits), std::end(histogram.hits));
  return histogram.maxHits > 0;
}

ChartLayoutRects ChartLayout(const PixelRect& client, int32_t numberWidth, int32_t numberHeight) {
  const int32_t L = client.left, T = client.top, R = client.right, B = client.bottom;
  ChartLayoutRects layout;
  layout.strip = StripRect(client);
  layout.textBox = StripTextBox(client, kTextBoxLeft);
  layout.area = {L, T + kStripHeight, R, B};
  // Leaves numberWidth + 5 pixels on the left for the hit labels, 10 pixels at the top and right,
  // and two label lines plus 5 pixels below. With numberWidth 35, the graph starts at area.left +
  // 40.
  PixelRect graph = {layout.area.left + numberWidth + 5, layout.area.top + 10, layout.area.right - 10,
                     layout.area.bottom - (2 * numberHeight + 5)};
  // In a window too small for these margins, the graph shrinks to zero width or height instead of
  // turning inside out.
  graph.right = std::max(graph.right, graph.left);
  graph.bottom = std::max(graph.bottom, graph.top);
  layout.graph = graph;
  return layout;
}

PixelRect ChartButtonRect(int k) { return StripButtonRect(k, kButtonSize); }

ChartAxis ChartAxisFor(const float lookup[kHistogramBins]) {
  ChartAxis axis{false, 0.0f, 0.0f, -1, -1};
  for (int i = 0; i < kHistogramBins; ++i) {
    const float v = lookup[i];
    if (!std::isfinite(v)) continue;
    // The strict comparisons keep the first raw index for a repeated extreme, so a table that ends
    // flat reports the first reading that reaches its top.
    if (axis.lowRaw < 0 || v < axis.low) axis.low = v, axis.lowRaw = i;
    if (axis.highRaw < 0 || v > axis.high) axis.high = v, axis.highRaw = i;
  }
  // A flat table (or one without a finite range) would put every reading at one place.
  if (axis.lowRaw < 0 || !std::isfinite(axis.high - axis.low) || !(axis.high > axis.low)) {
    return {true, 0.0f, static_cast<float>(kHistogramBins - 1), 0, kHistogramBins - 1};
  }
  return axis;
}

ChartScales ChartScalesFor(const PixelRect& graph, int32_t maxHits, const ChartAxis& axis) {
  ChartScales scales;
  // No hits gives a vertical scale of 0. A graph 200 pixels high with a top count of 50 gives 4
  // pixels per hit.
  scales.vertical = maxHits > 0 ? static_cast<float>(static_cast<double>(graph.Height()) / maxHits) : 0.0f;
  // A graph 300 pixels wide over a raw axis from 0 to 255 gives about 1.18 pixels per unit.
  scales.horizontal = static_cast<float>(graph.Width() / (static_cast<double>(axis.high) - axis.low));
  return scales;
}

int32_t TruncatePixel(float value) {
  if (std::isnan(value)) return 0;
  // Clamping to ±1e7 before the cast keeps the conversion defined; the cast truncates toward zero.
  return static_cast<int32_t>(std::clamp(value, -kPixelLimit, kPixelLimit));
}

void ChartCurve(const PixelRect& graph, const Histogram& histogram, const float lookup[kHistogramBins],
                const ChartAxis& axis, const ChartScales& scales, ChartPoint out[kHistogramBins]) {
  for (int i = 0; i < kHistogramBins; ++i) {
    // On a falling table, x decreases as i rises, because x follows the calibrated value, not the
    // raw index.
    const float along = (AxisValue(axis, lookup, i) - axis.low) * scales.horizontal;
    const float up = histogram.hits[i] * scales.vertical;
    // Screen y grows downward, so more hits lift the point further above the graph's bottom row.
    out[i] = {graph.left + TruncatePixel(along), graph.bottom - TruncatePixel(up)};
  }
}

int32_t ChartMarkX(const PixelRect& graph, const float lookup[kHistogramBins], const ChartAxis& axis,
                   const ChartScales& scales, int raw) {
  return graph.left + TruncatePixel((AxisValue(axis, lookup, raw) - axis.low) * scales.horizontal);
}

void ChartAxesRuns(const PixelRect& graph, PixelRun out[4]) {
  const int32_t gl = graph.left, gt = graph.top, gr = graph.right, gb = graph.bottom;
  // Each axis is two one-pixel lines just outside the graph, at left-1 and left-2 and at bottom+1
  // and bottom+2. This keeps the zero-hit points on the bottom row clear of the axis lines.
  out[0] = {gl - 1, gt, gl - 1, gb + 1, kBlack};
  out[1] = {gl - 2, gt, gl - 2, gb + 2, kBlack};
  out[2] = {gl - 2, gb + 2, gr, gb + 2, kBlack};
  out[3] = {gl - 1, gb + 1, gr, gb + 1, kBlack};
}

void ChartLabels(const PixelRect& graph, int32_t lineHeight, int32_t maxHits, const std::string& lowText,
                 const std::string& highText, ChartLabel out[kChartLabels]) {
  const int32_t gl = graph.left, gt = graph.top, gr = graph.right, gb = graph.bottom;
  const int32_t middleX = gl + (gr - gl) / 2;
  const int32_t middleY = gt + (gb - gt) / 2;
  // The reading labels sit 4 pixels below the graph, flush with its left and right edges. The hit
  // labels end 4 pixels left of it, at its top, bottom and middle.
  out[0] = {lowText, gl, gb + 4, false, false};
  out[1] = {highText, gr, gb + 4, true, false};
  out[2] = {text::kChartReading, middleX, gb + lineHeight + 4, true, false};
  out[3] = {std::to_string(maxHits), gl - 4, gt, true, false};
  out[4] = {"0", gl - 4, gb, true, true};
  out[5] = {text::kChartHits, gl - 4, middleY, true, true};
}

std::string ChartPointerText(const PixelRect& graph, const ChartAxis& axis, const ChartScales& scales,
                             int32_t x, int32_t y, int decimalPlaces) {
  // Inverts the curve's vertical mapping and adds 0.5 to round. For example, 22 pixels at 4 pixels
  // per hit gives 5.5 + 0.5, which is 6.
  const int32_t hits = TruncateToInt((graph.bottom - y) / scales.vertical + 0.5);
  // On a calibrated axis, the result is a value between table entries, not a raw index.
  const float reading = (x - graph.left) / scales.horizontal + axis.low;
  char text[128];
  // Format 0 truncates the reading. Any value other than 0 or 3, including the raw setting, shows
  // one decimal.
  if (decimalPlaces == 0) {
    std::snprintf(text, sizeof text, "Reading = %d,  Hits = %d", TruncateToInt(reading), hits);
  } else if (decimalPlaces == 3) {
    std::snprintf(text, sizeof text, "Reading = %.3f,  Hits = %d", reading, hits);
  } else {
    std::snprintf(text, sizeof text, "Reading = %.1f,  Hits = %d", reading, hits);
  }
  return text;
}

}  // namespace orvane
