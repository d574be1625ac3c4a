#include "views/plot_legend.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "base/shell.h"
#include "base/status_line.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "views/plot_dots.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// A break as the shortest text that reads back as the same value, with a point.
struct BreakText {
  char text[32];
  explicit BreakText(float value) { *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0'; }
};

// The dots of records in the area, where the drawing puts them; a record beyond the area
// has no dot there (on paper, not even a large one reaching in), so it hides nothing.
int32_t CountUnder(const PixelRect& box, const PixelRect& area, const GeoTransform& t, int32_t dotSize) {
  const double half = dotSize / 2 + 1;
  int32_t count = 0;
  for (int i = 0; i < gSurvey.records.count; ++i) {
    const double x = t.X(gSurvey.records.longitude[i]), y = t.Y(gSurvey.records.latitude[i]);
    if (x < area.left || x > area.right || y < area.top || y > area.bottom) continue;
    if (x + half > box.left && x - half < box.right && y + half > box.top && y - half < box.bottom) ++count;
  }
  return count;
}

}  // namespace

void PlotLegendTextsFor(int32_t channel, const float powerBreak[3], PlotLegendTexts& out) {
  if (channel >= 0 && channel < kChannels) {
    std::snprintf(out.title, sizeof out.title, "%.*s", kChannelNameSize - 1, gSurvey.channelName[channel]);
  } else {
    std::snprintf(out.title, sizeof out.title, "%s",
                  channel == kPlotChannelAll ? text::kLegendAllChannels : text::kLegendBestChannel);
  }
  const BreakText high(powerBreak[0]), mid(powerBreak[1]), low(powerBreak[2]);
  std::snprintf(out.line[kColourHigh], kLegendTextSize, text::kLegendAbove, high.text);
  std::snprintf(out.line[kColourMid], kLegendTextSize, text::kLegendBetween, mid.text, high.text);
  std::snprintf(out.line[kColourLow], kLegendTextSize, text::kLegendBetween, low.text, mid.text);
  std::snprintf(out.line[kColourNone], kLegendTextSize, text::kLegendBelow, low.text);
}

PlotLegendLayout PlotLegendAt(int32_t left, int32_t top, int32_t textWidth, int32_t rowHeight) {
  PlotLegendLayout layout{};
  // Spacing in proportion to the rows: 4 and 5 pixels for 16-pixel rows.
  const int32_t padding = std::max(2, rowHeight / 4);   // inside the box
  const int32_t gap = std::max(2, rowHeight * 5 / 16);  // between a swatch and its text
  const int32_t swatch = rowHeight > 6 ? rowHeight - 4 : rowHeight;
  const int32_t width = padding + swatch + gap + textWidth + padding;
  const int32_t height = padding + kLegendRows * rowHeight + padding;
  layout.shown = true;
  layout.box = {left, top, left + width, top + height};
  layout.rowHeight = rowHeight;
  layout.textLeft = left + padding + swatch + gap;
  for (int r = 0; r < kLegendRows; ++r) layout.rowTop[r] = top + padding + r * rowHeight;
  for (int k = 0; k < 4; ++k) {
    const int32_t x = left + padding, y = layout.rowTop[k + 1] + (rowHeight - swatch) / 2;
    layout.swatch[k] = {x, y, x + swatch, y + swatch};
  }
  return layout;
}

PlotLegendLayout PlotLegendPlace(const PixelRect& area, const GeoTransform& t, int32_t dotSize,
                                 int32_t textWidth, int32_t rowHeight) {
  const int32_t margin = std::max(3, rowHeight * 3 / 8);  // from the map's edges: 6 for 16-pixel rows
  const PixelRect size = PlotLegendAt(0, 0, textWidth, rowHeight).box;
  const int32_t width = size.Width(), height = size.Height();
  if (rowHeight < 1 || width + 2 * margin > area.Width() || height + 2 * margin > area.Height())
    return PlotLegendLayout{};
  const int32_t left[2] = {area.right - margin - width, area.left + margin};
  const int32_t top[2] = {area.top + margin, area.bottom - margin - height};
  // Top right, bottom right, top left, bottom left.
  const PixelRect corners[4] = {
      {left[0], top[0], left[0] + width, top[0] + height},
      {left[0], top[1], left[0] + width, top[1] + height},
      {left[1], top[0], left[1] + width, top[0] + height},
      {left[1], top[1], left[1] + width, top[1] + height},
  };
  int best = 0;
  int32_t fewest = CountUnder(corners[0], area, t, dotSize);
  for (int k = 1; k < 4 && fewest > 0; ++k) {
    const int32_t count = CountUnder(corners[k], area, t, dotSize);
    if (count < fewest) {
      fewest = count;
      best = k;
    }
  }
  return PlotLegendAt(corners[best].left, corners[best].top, textWidth, rowHeight);
}

void PlotShowLegend(bool show) {
  gViews.plot.showLegend = show;
  WriteSetting(keys::kPlot, keys::kShowLegend, show ? "1" : "0");
  StatusMessage("%s", show ? text::kLegendShown : text::kLegendHidden);
  GetShell().RequestRepaint(View::Plot, Area::Whole, true);
}

}  // namespace orvane
