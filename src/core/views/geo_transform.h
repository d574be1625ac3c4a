#pragma once
// A drawing whose positions are linear in latitude and longitude: the Plot (pixels, y down)
// and the printed plot (tenths of a millimetre). The background map and the legend are
// placed through it on either.

#include "views/plot_geometry.h"

namespace orvane {

// x = ax * longitude + bx, y = ay * latitude + by, positions in milliseconds of arc.
struct GeoTransform {
  double ax;
  double bx;
  double ay;
  double by;
  double X(double longitude) const { return ax * longitude + bx; }
  double Y(double latitude) const { return ay * latitude + by; }
};

// The Plot's projection, continuous (the dots are placed by whole pixels within it).
inline GeoTransform PlotTransform(const PlotFrame& frame) {
  const double s = frame.scale > 0 ? frame.scale : 1;
  return {1 / s, static_cast<double>(PlotCentreX(frame.area)) - frame.centreLongitude / s, -1 / s,
          static_cast<double>(PlotCentreY(frame.area)) + frame.centreLatitude / s};
}

// The drawing whose rectangle area shows exactly the latitudes south to north and the
// longitudes west to east: the printed plot's part of the map.
inline GeoTransform GeoTransformOnto(const PixelRect& area, double north, double west, double south,
                                     double east) {
  const double ax = area.Width() / (east - west), ay = -area.Height() / (north - south);
  return {ax, area.left - ax * west, ay, area.top - ay * north};
}

}  // namespace orvane
