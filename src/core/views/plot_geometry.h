#pragma once
// The arithmetic of the Plot window: its layout, the projection of positions onto the plot
// area and back, the zoom steps, the scroll bars and the size in the title. Positions are
// milliseconds of arc; the scale is milliseconds of arc per pixel, alike on both axes.

#include <cstdint>
#include <string>

#include "views/pixel_rect.h"

namespace orvane {

constexpr int32_t kLatitudeLimit = 324000000;   // 90 degrees
constexpr int32_t kLongitudeLimit = 648000000;  // 180 degrees
constexpr int32_t kScrollRange = 100;           // both bars run from 0 to 100

struct PlotLayoutRects {
  PixelRect strip;       // the button strip along the top
  PixelRect pointerBox;  // the text box with the position under the pointer
  PixelRect area;        // where the map is drawn
};

// The layout for a client rectangle. A client too small for the map gives an empty,
// never an inverted, plot area.
PlotLayoutRects PlotLayout(const PixelRect& client);

// The ten buttons of the strip: channel 1 to 4, All, Best, Zoom In, Zoom Out, Zoom Auto and
// Colours, 25 pixels square.
constexpr int kPlotButtonCount = 10;
constexpr int kPlotButtonFirstId = 4101;
constexpr int kPlotButtonSize = 25;
PixelRect PlotButtonRect(int k);

// What is shown where: the plot area, its centre position and the scale.
struct PlotFrame {
  PixelRect area;
  int32_t centreLatitude;
  int32_t centreLongitude;
  int32_t scale;  // at least 1 when projecting
  bool operator==(const PlotFrame&) const = default;
};

// Pixel coordinates are 64 bits wide: a stored position far from the centre at scale 1
// lies billions of pixels away.
struct PlotPoint {
  int64_t x;
  int64_t y;
};

inline int64_t PlotCentreX(const PixelRect& area) { return area.left + (area.right - area.left) / 2; }
inline int64_t PlotCentreY(const PixelRect& area) { return area.top + (area.bottom - area.top) / 2; }

// The pixel of a position; divisions truncate toward zero.
inline PlotPoint PlotProject(const PlotFrame& frame, int32_t latitude, int32_t longitude) {
  const int64_t s = frame.scale;
  return {(int64_t{longitude} - frame.centreLongitude) / s + PlotCentreX(frame.area),
          PlotCentreY(frame.area) - (int64_t{latitude} - frame.centreLatitude) / s};
}

// Inside the plot area: right and bottom edges excluded.
inline bool PlotAreaContains(const PixelRect& area, const PlotPoint& p) {
  return p.x >= area.left && p.x < area.right && p.y >= area.top && p.y < area.bottom;
}

struct PlotPosition {
  int32_t latitude;
  int32_t longitude;
  bool operator==(const PlotPosition&) const = default;
};

// The position under a pixel. Computed wide and held to the range of a stored position,
// since a tall narrow window at the whole-world scale reaches past it.
PlotPosition PlotPointerPosition(const PlotFrame& frame, int32_t x, int32_t y);

// The scale that fits 360 degrees across the width and 180 degrees down the height of a plot
// area; an empty side counts as one pixel.
int32_t WholeWorldScale(int32_t width, int32_t height);

// Zoom In: half the scale, at least 1; unchanged at 1.
struct ZoomStep {
  bool changed;
  int32_t scale;
  bool toWholeWorld;  // the centre goes to (0, 0)
};
ZoomStep ZoomInStep(int32_t scale);
// Zoom Out toward the whole-world scale (limit): the limit itself, centred on (0, 0), from
// half of it or more; else twice the scale.
ZoomStep ZoomOutStep(int32_t scale, int32_t limit);

// Zoom Auto: the centre and scale that show every position with a third to spare.
struct AutoZoomFit {
  int32_t centreLatitude;
  int32_t centreLongitude;
  int32_t scale;
  bool operator==(const AutoZoomFit&) const = default;
};
// count >= 1 positions; width and height of the plot area >= 1.
AutoZoomFit AutoZoomFitFor(const int32_t* latitude, const int32_t* longitude, int count, int32_t width,
                           int32_t height);

// The scroll bars: the horizontal bar moves the centre longitude, the vertical bar the
// centre latitude.
enum class PlotAxis { Longitude, Latitude };
enum class ScrollAction { LineBack, LineForward, PageBack, PageForward, Thumb, First, Last };

// The new centre on that axis after a scroll action; extent is the plot area's width
// (longitude) or height (latitude) and thumb the bar position 0 to 100. Clamped to the axis.
int32_t PlotScrolledCentre(PlotAxis axis, ScrollAction action, int32_t thumb, int32_t centre, int32_t extent,
                           int32_t scale);

// The bar position, 0 to 100, that shows a centre.
int32_t PlotScrollPosition(PlotAxis axis, int32_t centre);

// Follow: the middle 80 % of a plot area, a tenth of each side (in whole pixels) left out.
bool PlotInMiddle(const PixelRect& area, const PlotPoint& p);

// Follow: the centre after a position fix. A position inside the middle keeps the frame's
// centre (no jitter); one outside it becomes the centre, clamped to the axes.
PlotPosition FollowCentre(const PlotFrame& frame, int32_t latitude, int32_t longitude);

// Follow's scale for the first fix of a drive: about a kilometre both across and down the
// plot area at that latitude, never coarser than the whole world.
int32_t FollowFirstFixScale(int32_t latitude, int32_t width, int32_t height, int32_t earthRadiusKm);

// The window title for a plot area of that size at that scale: "Plot   [w x h]" in metres or
// kilometres, the width measured along the parallel of the area's centre latitude.
std::string PlotTitleText(int32_t width, int32_t height, int32_t scale, int32_t centreLatitude,
                          int32_t earthRadiusKm);

}  // namespace orvane
