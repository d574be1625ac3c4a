#pragma once
// The background map as the Plot, its saved pictures and the printed plot draw it: the
// image or the tiles decoded once, washed towards white so the dots stay readable, and
// kept; the pieces placed where the core says. One cache for the whole program.

#include <QCache>
#include <QImage>

#include "map/map_placement.h"

class QPainter;

namespace orvane::ui {

class PlotBackground {
 public:
  // Draws the open map, if it is shown, into the area of a drawing whose positions the
  // transform places; smooth scaling for pictures and print, the quick kind for the window.
  // False when there was nothing to draw.
  bool Draw(QPainter& painter, const GeoTransform& t, const PixelRect& area, bool smooth);

  // The Plot's map area as white with the background map on it, kept while the view and the
  // map stay the same.
  const QImage& Layer(const PlotFrame& frame);

  // Everything decoded is forgotten (tests and benchmarks measure a cold start with it).
  void Forget();

 private:
  bool ImageReady();
  const QImage* Tile(int z, int x, int y);
  void DrawTiles(QPainter& painter, const GeoTransform& t, const PixelRect& area);

  int32_t generation_ = -1;  // of the map the caches hold
  QImage image_;
  QCache<qint64, QImage> tiles_{64 *
                                1024};  // decoded tiles, costed in kilobytes; a null image for a missing tile
  QImage layer_;
  PlotFrame layerFrame_{};
  int32_t layerGeneration_ = -1;
};

PlotBackground& SharedBackground();

}  // namespace orvane::ui
