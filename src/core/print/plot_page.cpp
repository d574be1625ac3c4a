#include "print/plot_page.h"

#include <algorithm>

#include "data/calibration.h"
#include "data/power_colour.h"

namespace orvane {

bool MapPlotToPage(const MapRect& map, const PrintRect& page, int64_t width, int64_t height, bool equalScales,
                   bool centre, PlotPageMapping& mapping) {
  if (page.right <= page.left || page.bottom <= page.top || map.right < map.left || map.top < map.bottom ||
      width < 1 || height < 1) {
    return false;
  }
  PlotPageMapping m{};
  m.map = map;
  m.height = height;
  m.left = page.left;
  m.right = page.right;
  // Measured upward from the lower edge, as the printed plot has always counted them.
  m.top = height - page.top;
  m.bottom = height - page.bottom;
  const int64_t spanX = int64_t{map.right} - map.left;
  const int64_t spanY = int64_t{map.top} - map.bottom;
  // Rounded up: a scale rounded down draws the map wider than the page, and the records on
  // its east and north edges (those of the whole survey, with Fit entire area) fall off it.
  m.scaleX = std::max<int64_t>((spanX + (m.right - m.left) - 1) / (m.right - m.left), 1);
  m.scaleY = std::max<int64_t>((spanY + (m.top - m.bottom) - 1) / (m.top - m.bottom), 1);
  if (equalScales) m.scaleX = m.scaleY = std::max(m.scaleX, m.scaleY);
  if (centre) {
    m.left = (width - spanX / m.scaleX) / 2;
    m.right = width;
    m.bottom = (height - spanY / m.scaleY) / 2;
    m.top = height;
  }
  mapping = m;
  return true;
}

bool PagePoint(const PlotPageMapping& m, int32_t latitude, int32_t longitude, int64_t& x, int64_t& y) {
  if (longitude < m.map.left || longitude > m.map.right || latitude < m.map.bottom || latitude > m.map.top) {
    return false;
  }
  x = (int64_t{longitude} - m.map.left) / m.scaleX + m.left;
  const int64_t up = (int64_t{latitude} - m.map.bottom) / m.scaleY + m.bottom;
  if (x < m.left || x > m.right || up < m.bottom || up > m.top) return false;
  y = m.height - up;
  return true;
}

bool PrintedMapArea(const PlotPageMapping& m, PrintRect& area, MapRect& bounds) {
  // The last whole tenth a position of the map reaches, as PagePoint divides.
  const int64_t width = std::min((int64_t{m.map.right} - m.map.left) / m.scaleX, m.right - m.left);
  const int64_t height = std::min((int64_t{m.map.top} - m.map.bottom) / m.scaleY, m.top - m.bottom);
  if (width < 1 || height < 1) return false;
  area = {m.left, m.height - m.bottom - height, m.left + width, m.height - m.bottom};
  bounds = {static_cast<int32_t>(m.map.bottom + height * m.scaleY), m.map.left, m.map.bottom,
            static_cast<int32_t>(m.map.left + width * m.scaleX)};
  return true;
}

int PrintDotSquares(std::span<const CalTable, kCalChannels> cal, int64_t x, int64_t y, int32_t dotSize,
                    const uint8_t raw[4], const DotColouring& colouring, PrintSquare out[4]) {
  const int64_t d = dotSize;
  float value[4];
  for (int c = 0; c < 4; ++c) value[c] = cal[c].lookup[raw[c]];
  if (colouring.channel == kPlotChannelAll) {
    // On paper channels 1 and 2 lie below the point and 3 and 4 above it, the Plot's layout
    // upside down: printed plots are laid out with y growing upward.
    const int64_t left[4] = {x - d, x, x - d, x};
    const int64_t top[4] = {y, y, y - d, y - d};
    for (int c = 0; c < 4; ++c) {
      out[c] = {{left[c], top[c], left[c] + d, top[c] + d}, ColourForValue(value[c], colouring.powerBreak)};
    }
    return 4;
  }
  const int channel = colouring.channel >= 0 && colouring.channel < 4 ? colouring.channel : 0;
  const float v = colouring.channel == kPlotChannelBest ? BestValue(value) : value[channel];
  // The square's lower half is the larger one for an odd side, as on the printers before.
  const int64_t top = y + d / 2 - d;
  out[0] = {{x - d / 2, top, x - d / 2 + d, top + d}, ColourForValue(v, colouring.powerBreak)};
  return 1;
}

}  // namespace orvane
