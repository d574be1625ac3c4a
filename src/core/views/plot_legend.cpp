#include "views/plot_legend.h"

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

constexpr int32_t kMargin = 6;   // from the map's edges
constexpr int32_t kPadding = 4;  // inside the box
constexpr int32_t kGap = 5;      // between a swatch and its text

// A break as the shortest text that reads back as the same value, with a point.
struct BreakText {
  char text[32];
  explicit BreakText(float value) { *std::to_chars(text, text + sizeof text - 1, value).ptr = '\0'; }
};

int32_t CountUnder(const PixelRect& box, const PlotFrame& frame, int32_t dotSize) {
  const int64_t half = dotSize / 2 + 1;
  int32_t count = 0;
  for (int i = 0; i < gSurvey.records.count; ++i) {
    const PlotPoint p = PlotProject(frame, gSurvey.records.latitude[i], gSurvey.records.longitude[i]);
    if (p.x + half > box.left && p.x - half < box.right && p.y + half > box.top && p.y - half < box.bottom)
      ++count;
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

PlotLegendLayout PlotLegendPlace(const PlotFrame& frame, int32_t dotSize, int32_t textWidth,
                                 int32_t rowHeight) {
  PlotLegendLayout layout{};
  const PixelRect& area = frame.area;
  const int32_t swatch = rowHeight > 6 ? rowHeight - 4 : rowHeight;
  const int32_t width = kPadding + swatch + kGap + textWidth + kPadding;
  const int32_t height = kPadding + kLegendRows * rowHeight + kPadding;
  if (rowHeight < 1 || width + 2 * kMargin > area.Width() || height + 2 * kMargin > area.Height())
    return layout;

  const int32_t left[2] = {area.right - kMargin - width, area.left + kMargin};
  const int32_t top[2] = {area.top + kMargin, area.bottom - kMargin - height};
  // Top right, bottom right, top left, bottom left.
  const PixelRect corners[4] = {
      {left[0], top[0], left[0] + width, top[0] + height},
      {left[0], top[1], left[0] + width, top[1] + height},
      {left[1], top[0], left[1] + width, top[0] + height},
      {left[1], top[1], left[1] + width, top[1] + height},
  };
  int best = 0;
  int32_t fewest = CountUnder(corners[0], frame, dotSize);
  for (int k = 1; k < 4 && fewest > 0; ++k) {
    const int32_t count = CountUnder(corners[k], frame, dotSize);
    if (count < fewest) {
      fewest = count;
      best = k;
    }
  }
  layout.shown = true;
  layout.box = corners[best];
  layout.rowHeight = rowHeight;
  layout.textLeft = layout.box.left + kPadding + swatch + kGap;
  for (int r = 0; r < kLegendRows; ++r) layout.rowTop[r] = layout.box.top + kPadding + r * rowHeight;
  for (int k = 0; k < 4; ++k) {
    const int32_t x = layout.box.left + kPadding, y = layout.rowTop[k + 1] + (rowHeight - swatch) / 2;
    layout.swatch[k] = {x, y, x + swatch, y + swatch};
  }
  return layout;
}

void PlotShowLegend(bool show) {
  gViews.plot.showLegend = show;
  WriteSetting(keys::kPlot, keys::kShowLegend, show ? "1" : "0");
  StatusMessage("%s", show ? text::kLegendShown : text::kLegendHidden);
  GetShell().RequestRepaint(View::Plot, Area::Whole, true);
}

}  // namespace orvane
