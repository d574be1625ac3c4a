/*
 * Builds the printed plot's title block in tenths of a millimetre. LayOutTitleBlock fills and
 * measures the legend rows, which gives the line height h that sizes everything else. It then
 * turns the mapping's scales into ground metres per tenth, formats seven text rows and asks
 * ScaleBar for a round bar. It sizes the block from the widest text, a north-arrow column and the
 * legend box, and asks PlaceTitleBlock for a frame beside the dots. Every text, line and legend
 * position is laid out from that frame's padded top-left corner, so the frame is placed before
 * anything is pushed into block.
 */
#include "map/printed_title_block.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/message_text.h"
#include "base/status_line.h"
#include "data/ground_distance.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "data/value_text.h"
#include "map/printed_plot_extras.h"
#include "print/print_listing.h"
#include "print/print_texts.h"
#include "views/plot_legend.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Seven texts fill the first lines and the bar with its label fills the last. The rows array holds
// kTextRows - 1 texts, while the block's height counts all eight lines.
constexpr int kTextRows = 8;              // the texts, then the scale bar's row

// Formats both coordinates in the views' current latitude/longitude format and sign setting, then
// fills them into format with latitude first.
std::string Position(int32_t latitude, int32_t longitude, const char* format) {
  char lat[kValueTextSize], lon[kValueTextSize];
  FormatLatLongAs(latitude, kAxisLatitude, gViews.format.latLong, gViews.format.sign, lat, sizeof lat);
  FormatLatLongAs(longitude, kAxisLongitude, gViews.format.latLong, gViews.format.sign, lon, sizeof lon);
  return MessageText(format, lat, lon);
}

// A channel by its number and name; all four or the best of them by the legend's words.
std::string ChannelText(int32_t channel, const char* title) {
  // Channels are numbered from 1 on paper, so channel 2 prints as 3. Any other value, such as all
  // four or best, prints the legend title alone.
  if (channel >= 0 && channel < kChannels) return MessageText(text::kShownChannel, channel + 1, title);
  return title;
}

}  // namespace

int64_t ScaleDenominator(double metresPerTenth) { return std::llround(metresPerTenth * 10'000.0); }

// With 2.3 metres per tenth and a 500-tenth limit, the longest bar is 1150 m and the decade is
// 1000. Both 5000 and 2000 exceed 1150, so 1000 m is chosen and drawn about 435 tenths long.
bool ScaleBar(double metresPerTenth, int64_t maxLength, int64_t& metres, int64_t& length) {
  const double longest = metresPerTenth * static_cast<double>(maxLength);
  // The test is negated so a NaN scale also returns false.
  if (!(longest >= 1.0)) return false;
  const double decade = std::pow(10.0, std::floor(std::log10(longest)));
  const double steps[3] = {5, 2, 1};
  // Starting at the decade gives the 1 step's value even if rounding made 1 * decade test above
  // longest.
  double chosen = decade;
  for (double step : steps) {
    if (step * decade <= longest) {
      chosen = step * decade;
      break;
    }
  }
  metres = std::llround(chosen);
  length = std::llround(chosen / metresPerTenth);
  return true;
}

PrintRect PlaceTitleBlock(const PrintRect& dots, int64_t width, int64_t height, int64_t pageWidth,
                          int64_t pageHeight) {
  // The block's left and top for the below/above and beside placements are clamped into the page.
  // This way, dots that start off the page or near its far edge still leave a placement that fits.
  // A block larger than the page is clamped to 0.
  const int64_t left = std::clamp<int64_t>(dots.left, 0, std::max<int64_t>(pageWidth - width, 0));
  const int64_t top = std::clamp<int64_t>(dots.top, 0, std::max<int64_t>(pageHeight - height, 0));
  // Below, above, right, then left of the dots, each kTitleBlockGap away. The first one wholly on
  // the page wins.
  const PrintRect candidates[4] = {
      {left, dots.bottom + kTitleBlockGap, left + width, dots.bottom + kTitleBlockGap + height},
      {left, dots.top - kTitleBlockGap - height, left + width, dots.top - kTitleBlockGap},
      {dots.right + kTitleBlockGap, top, dots.right + kTitleBlockGap + width, top + height},
      {dots.left - kTitleBlockGap - width, top, dots.left - kTitleBlockGap, top + height},
  };
  for (const PrintRect& r : candidates) {
    if (r.left >= 0 && r.top >= 0 && r.right <= pageWidth && r.bottom <= pageHeight) return r;
  }
  // When no side has room, the block goes over the dots at the bottom-left of the page.
  return {0, std::max<int64_t>(pageHeight - height, 0), width,
          std::max<int64_t>(pageHeight - height, 0) + height};
}

bool LayOutTitleBlock(PrintTarget& target, const PlotPageMapping& mapping, const PrintRect& area,
                      const MapRect& bounds, const PrintablePage& page, int32_t dotSize,
                      const DotColouring& colouring, PrintTitleBlock& block) {
  PlotLegendTexts legendTexts{};
  PlotLegendTextsFor(colouring.channel, colouring.powerBreak, legendTexts);
  block.legend.row[0] = legendTexts.title;
  for (int k = 0; k < 4; ++k) block.legend.row[k + 1] = legendTexts.line[k];
  int64_t legendWidth = 0, h = 0;
  target.MeasureLegend(block.legend.row, legendWidth, h);
  // Without a positive line height every row would land on the same spot, so nothing is laid out.
  if (h < 1 || legendWidth < 0) return false;

  const RecordStore& s = gSurvey.records;
  const int32_t radius = ReadEarthRadiusKm();
  // East-west distances shrink with the cosine of the latitude: the area's middle one.
  const double midLatitude = (static_cast<double>(bounds.top) + bounds.bottom) / 2;
  // scaleX milliseconds of arc of longitude per tenth are converted at the middle latitude. The
  // northward distance needs no latitude.
  const double eastPerTenth = EastMetres(static_cast<double>(mapping.scaleX), midLatitude, radius);
  const double northPerTenth = NorthMetres(static_cast<double>(mapping.scaleY), radius);
  const std::string rows[kTextRows - 1] = {
      HasDataFileName() ? MessageText(text::kDataFileName, DisplayFileName(gSurvey.dataFileName).c_str())
                        : std::string(text::kNoDataFileName),
      // A plot is printed only with a record on it.
      s.count > 0 ? MessageText(text::kFirstRecord, PrintedTimeText(s.time[0]).c_str()) : std::string(),
      s.count > 0 ? MessageText(text::kLastRecord, PrintedTimeText(s.time[s.count - 1]).c_str())
                  : std::string(),
      ChannelText(colouring.channel, legendTexts.title),
      MessageText(text::kPrintedScale, static_cast<long long>(ScaleDenominator(eastPerTenth)),
                  static_cast<long long>(ScaleDenominator(northPerTenth))),
      Position(bounds.top, bounds.left, text::kTopLeftCorner),
      Position(bounds.bottom, bounds.right, text::kBottomRightCorner),
  };
  int64_t barMetres = 0, barLength = 0;
  // The bar is drawn across the page, so it uses the east scale. With unequal scales it does not
  // hold north-south.
  const bool bar = ScaleBar(eastPerTenth, kScaleBarMaxLength, barMetres, barLength);
  const std::string barText =
      bar ? MessageText(text::kScaleBarMetres, static_cast<long long>(barMetres)) : "";

  // Half a line, at least one tenth, separates the block's columns and edges.
  const int64_t pad = std::max<int64_t>(h / 2, 1);
  // The text column must hold the bar, a pad and the bar's label, or the widest of the seven rows,
  // whichever is wider.
  int64_t textWidth = bar ? barLength + pad + target.MeasurePlotText(barText) : 0;
  for (const std::string& row : rows) textWidth = std::max(textWidth, target.MeasurePlotText(row));
  // Only the legend box's size is needed here, so it is laid out at the origin. It is laid out
  // again at its real place at the end.
  const PixelRect legendSize =
      PlotLegendAt(0, 0, static_cast<int32_t>(legendWidth), static_cast<int32_t>(h)).box;
  const int64_t arrowWidth = 2 * h;
  // For example, with pad 20, text 600, arrow 80 and legend 300, the width is
  // 20+600+20+80+20+300+20 = 1060 tenths.
  const int64_t width = pad + textWidth + pad + arrowWidth + pad + legendSize.Width() + pad;
  const int64_t height = pad + std::max<int64_t>(kTextRows * h, legendSize.Height()) + pad;

  // The block never takes room from the dots: a smaller dot area would change the printed
  // scale and move every dot from where the plot without the block puts it. It goes beside
  // them instead. The dots' squares reach half a dot beyond their points, and a whole one
  // for four channels' squares.
  const PrintRect dots{area.left - dotSize, area.top - dotSize, area.right + dotSize, area.bottom + dotSize};
  // The printable area's millimetres times 10 give tenths, the units of dots and block.
  block.frame = PlaceTitleBlock(dots, width, height, int64_t{page.widthMm} * 10, int64_t{page.heightMm} * 10);
  const int64_t x = block.frame.left + pad, top = block.frame.top + pad;
  // Cleared so a reused block keeps nothing from an earlier layout.
  block.texts.clear();
  block.lines.clear();
  // Row r is placed at top + (r + 1) * h, one line lower than its index. The bar's label below
  // follows the same rule for the last line.
  for (int r = 0; r < kTextRows - 1; ++r) block.texts.push_back({x, top + (r + 1) * h, rows[r]});
  if (bar) {
    // The bar runs through the middle of the eighth line. Its end ticks reach a third of a line up
    // and down.
    const int64_t y = top + (kTextRows - 1) * h + h / 2, tick = h / 3;
    block.lines.push_back({x, y, x + barLength, y});
    block.lines.push_back({x, y - tick, x, y + tick});
    block.lines.push_back({x + barLength, y - tick, x + barLength, y + tick});
    block.texts.push_back({x + barLength + pad, top + kTextRows * h, barText});
  }

  // The north arrow: an N over a shaft pointing up, the top of the page being north.
  const int64_t arrowX = x + textWidth + pad + arrowWidth / 2;
  // The N is centred over the arrow's shaft in the first line.
  block.texts.push_back({arrowX - target.MeasurePlotText(text::kNorth) / 2, top + h, text::kNorth});
  // The shaft runs from a quarter line below the N down to the fourth line. The two head strokes
  // slope back by head across and twice that down.
  const int64_t tip = top + h + h / 4, foot = top + 4 * h, head = h / 3;
  block.lines.push_back({arrowX, tip, arrowX, foot});
  block.lines.push_back({arrowX, tip, arrowX - head, tip + 2 * head});
  block.lines.push_back({arrowX, tip, arrowX + head, tip + 2 * head});

  // The legend sits right of the arrow column, level with the padded top.
  const PlotLegendLayout legend =
      PlotLegendAt(static_cast<int32_t>(x + textWidth + pad + arrowWidth + pad), static_cast<int32_t>(top),
                   static_cast<int32_t>(legendWidth), static_cast<int32_t>(h));
  SetPrintLegendLayout(legend, block.legend);
  return true;
}

}  // namespace orvane
