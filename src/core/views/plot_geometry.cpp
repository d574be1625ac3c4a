/*
 * Does the Plot's arithmetic between pixels and positions in 64-bit integers, narrowing to 32 bits
 * only through clamps or values proven in range. The functions keep no state: callers pass the
 * area, centre and scale each time. PlotPointerPosition inverts PlotProject. PlotScrolledCentre
 * and PlotScrollPosition map the same 0 to 100 bar range in opposite directions through the shared
 * thumb-step constants. Follow's recentring and first-fix scale build on PlotInMiddle and
 * WholeWorldScale.
 */
#include "views/plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "data/ground_distance.h"
#include "views/button_strip.h"

namespace orvane {
namespace {

constexpr int32_t kPointerBoxLeft = 304;

constexpr int64_t kWorldWidth = 2 * int64_t{kLongitudeLimit};  // 360 degrees
constexpr int64_t kWorldHeight = 2 * int64_t{kLatitudeLimit};  // 180 degrees
// One thumb step is 12960000 units of longitude (1296000000 / 100) and 6480000 of latitude.
constexpr int64_t kLongitudePerThumbStep = kWorldWidth / kScrollRange;
constexpr int64_t kLatitudePerThumbStep = kWorldHeight / kScrollRange;

// Saturates at the int32 limits instead of wrapping.
int32_t ToInt32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

int64_t AxisLimit(PlotAxis axis) { return axis == PlotAxis::Longitude ? kLongitudeLimit : kLatitudeLimit; }

}  // namespace

PlotLayoutRects PlotLayout(const PixelRect& client) {
  const int32_t L = client.left, T = client.top, R = client.right, B = client.bottom;
  PlotLayoutRects layout;
  layout.strip = StripRect(client);
  layout.pointerBox = StripTextBox(client, kPointerBoxLeft);
  const PixelRect area = {L + 1, T + kStripHeight + 1, R - 1, B - 1};
  // With a client narrower than 2 pixels, or shorter than the strip plus 2, right and bottom are
  // raised to left and top, so the area is empty with zero size.
  layout.area = {area.left, area.top, std::max(area.right, area.left), std::max(area.bottom, area.top)};
  return layout;
}

PixelRect PlotButtonRect(int k) { return StripButtonRect(k, kPlotButtonSize); }

PlotPosition PlotPointerPosition(const PlotFrame& frame, int32_t x, int32_t y) {
  // y grows downward, so latitude takes the centre row minus y. Products are 64-bit before ToInt32
  // clamps them.
  const int64_t s = frame.scale;
  return {ToInt32((PlotCentreY(frame.area) - y) * s + frame.centreLatitude),
          ToInt32((x - PlotCentreX(frame.area)) * s + frame.centreLongitude)};
}

int32_t WholeWorldScale(int32_t width, int32_t height) {
  // For an 800 by 600 area, across = 1620000 and down = 1080000, and the larger, 1620000, fits
  // both directions.
  const int64_t across = kWorldWidth / std::max(width, 1);
  const int64_t down = kWorldHeight / std::max(height, 1);
  return static_cast<int32_t>(std::max<int64_t>(std::max(across, down), 1));
}

ZoomStep ZoomInStep(int32_t scale) {
  if (scale == 1) return {false, scale, false};
  return {true, std::max(scale / 2, 1), false};
}

ZoomStep ZoomOutStep(int32_t scale, int32_t limit) {
  if (scale == limit) return {false, scale, false};
  // From half the limit up, the step jumps straight to the limit, so doubling never passes it.
  // With limit 1620000, 810000 goes to the limit and 800000 goes to 1600000.
  if (scale >= limit / 2) return {true, limit, true};
  return {true, scale * 2, false};
}

AutoZoomFit AutoZoomFitFor(const int32_t* latitude, const int32_t* longitude, int count, int32_t width,
                           int32_t height) {
  int32_t minLat = latitude[0], maxLat = latitude[0], minLong = longitude[0], maxLong = longitude[0];
  for (int i = 1; i < count; ++i) {
    minLat = std::min(minLat, latitude[i]);
    maxLat = std::max(maxLat, latitude[i]);
    minLong = std::min(minLong, longitude[i]);
    maxLong = std::max(maxLong, longitude[i]);
  }
  // All positions are the same: centre on them at the finest scale.
  if (minLat == maxLat && minLong == maxLong) return {minLat, minLong, 1};
  // Spans of stored positions can exceed 32 bits; the centres lie between two positions.
  const int64_t latSpan = int64_t{maxLat} - minLat;
  const int64_t longSpan = int64_t{maxLong} - minLong;
  // Latitude spanning 300000 over 300 pixels and longitude spanning 800000 over 400 give m = 2000,
  // so the scale is 2666.
  const int64_t m = std::max(latSpan / height, longSpan / width);
  return {static_cast<int32_t>(minLat + latSpan / 2), static_cast<int32_t>(minLong + longSpan / 2),
          ToInt32(std::max<int64_t>(m + m / 3, 1))};
}

int32_t PlotScrolledCentre(PlotAxis axis, ScrollAction action, int32_t thumb, int32_t centre, int32_t extent,
                           int32_t scale) {
  // The latitude grows upward, against the bar; the longitude grows with it.
  const int64_t forward = axis == PlotAxis::Longitude ? 1 : -1;
  const int64_t span = int64_t{extent} * scale;  // 1000 pixels at the whole-world scale pass 32 bits
  const int64_t limit = AxisLimit(axis);
  int64_t moved = centre;
  switch (action) {
    case ScrollAction::LineBack:
      // A line moves a twentieth of the visible span, a page half of it.
      moved -= forward * (span / 20);
      break;
    case ScrollAction::LineForward:
      moved += forward * (span / 20);
      break;
    case ScrollAction::PageBack:
      moved -= forward * (span / 2);
      break;
    case ScrollAction::PageForward:
      moved += forward * (span / 2);
      break;
    case ScrollAction::Thumb:
      // For longitude, thumb 0 gives -limit and 100 gives +limit, with 50 giving 0. Latitude runs
      // the other way, so the top of the bar is north.
      moved = axis == PlotAxis::Longitude ? thumb * kLongitudePerThumbStep - limit
                                          : limit - thumb * kLatitudePerThumbStep;
      break;
    case ScrollAction::First:
      // With forward at -1 for latitude, First is +limit, the top of the bar.
      moved = -forward * limit;
      break;
    case ScrollAction::Last:
      moved = forward * limit;
      break;
  }
  return static_cast<int32_t>(std::clamp(moved, -limit, limit));
}

int32_t PlotScrollPosition(PlotAxis axis, int32_t centre) {
  const int64_t limit = AxisLimit(axis);
  if (axis == PlotAxis::Longitude) {
    // The inverse of Thumb: longitude centre 0 gives (0 + 648000000) / 12960000 = 50. Centres at
    // the ends, or past them, pin to the bar's ends.
    if (centre < -(limit - 1)) return 0;
    if (centre < limit) return static_cast<int32_t>((centre + limit) / kLongitudePerThumbStep);
    return kScrollRange;
  }
  if (centre < -(limit - 1)) return kScrollRange;
  if (centre < limit) return static_cast<int32_t>(kScrollRange - (centre + limit) / kLatitudePerThumbStep);
  return 0;
}

bool PlotInMiddle(const PixelRect& area, const PlotPoint& p) {
  // Margins truncate: a width of 95 leaves 9 pixels on each side.
  const int32_t marginX = area.Width() / 10, marginY = area.Height() / 10;
  return PlotAreaContains(
      {area.left + marginX, area.top + marginY, area.right - marginX, area.bottom - marginY}, p);
}

PlotPosition FollowCentre(const PlotFrame& frame, int32_t latitude, int32_t longitude) {
  // Inside the middle, the centre stays. Outside it, the fix itself becomes the centre, in one
  // step.
  if (PlotInMiddle(frame.area, PlotProject(frame, latitude, longitude))) {
    return {frame.centreLatitude, frame.centreLongitude};
  }
  return {std::clamp(latitude, -kLatitudeLimit, kLatitudeLimit),
          std::clamp(longitude, -kLongitudeLimit, kLongitudeLimit)};
}

int32_t FollowFirstFixScale(int32_t latitude, int32_t width, int32_t height, int32_t earthRadiusKm) {
  constexpr double kMetres = 1000.0;
  // 1000 metres divided by the metres of one unit north, then by the pixel count, gives units per
  // pixel down the area.
  const double down = kMetres / NorthMetres(1.0, earthRadiusKm) / std::max(height, 1);
  // At the pole the cosine can come out a hair below zero.
  const double across = kMetres / std::abs(EastMetres(1.0, latitude, earthRadiusKm)) / std::max(width, 1);
  // The ceiling keeps the kilometre inside the area. The result is at least 1 and never coarser
  // than the whole-world scale.
  const double scale = std::ceil(std::max(down, across));
  const int32_t world = WholeWorldScale(width, height);
  return scale < world ? std::max(static_cast<int32_t>(scale), 1) : world;
}

std::string PlotTitleText(int32_t width, int32_t height, int32_t scale, int32_t centreLatitude,
                          int32_t earthRadiusKm) {
  const double widthKm =
      EastMetres(width * static_cast<double>(scale), centreLatitude, earthRadiusKm) / 1000.0;
  const double heightKm = NorthMetres(height * static_cast<double>(scale), earthRadiusKm) / 1000.0;
  char title[96];
  // Below 0.1 km on either side, metres with three decimals; below 1 km, metres with one decimal;
  // otherwise kilometres. A 0.5 by 2 km area prints "[500.0m x 2000.0m]".
  if (widthKm < 0.1 || heightKm < 0.1) {
    std::snprintf(title, sizeof title, "Plot   [%.3fm x %.3fm]", static_cast<float>(widthKm * 1000.0),
                  static_cast<float>(heightKm * 1000.0));
  } else if (widthKm < 1.0 || heightKm < 1.0) {
    std::snprintf(title, sizeof title, "Plot   [%.1fm x %.1fm]", static_cast<float>(widthKm * 1000.0),
                  static_cast<float>(heightKm * 1000.0));
  } else {
    std::snprintf(title, sizeof title, "Plot   [%.1fkm x %.1fkm]", static_cast<float>(widthKm),
                  static_cast<float>(heightKm));
  }
  return title;
}

}  // namespace orvane
