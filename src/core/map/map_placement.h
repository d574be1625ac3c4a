#pragma once
// Where a background map's pixels go on a drawing whose positions are linear in latitude
// and longitude (the Plot, the printed plot): the visible part of a georeferenced image, and
// the Web-Mercator tiles of a tile set at the zoom level that matches the scale, each cut into
// bands thin enough that Mercator's stretching stays under half a pixel.

#include <cstdint>
#include <vector>

#include "map/world_file.h"
#include "views/geo_transform.h"
#include "views/pixel_rect.h"
#include "views/plot_geometry.h"

namespace orvane {

// A piece of a picture drawn into a rectangle of the drawing.
struct MapPiece {
  double srcLeft, srcTop, srcRight, srcBottom;  // in the picture's pixels
  double left, top, right, bottom;              // on the drawing
};

// The part of the image that falls inside clip; false when none does.
bool PlaceImagePiece(const GeoImage& image, const GeoTransform& t, const PixelRect& clip, MapPiece& out);

constexpr int kTileSize = 256;
constexpr double kMercatorLimit = 85.0511287798;  // degrees: the square world of the tiles

// The zoom level whose tile pixels are closest in size to the drawing's (across), held to
// the levels the set has.
int TileZoomFor(const GeoTransform& t, int minZoom, int maxZoom);

struct TilePiece {
  int z, x, y;  // y counted from the north
  MapPiece piece;
};

// The bands of the tiles at zoom z that cover clip, west to east and north to south; false
// (and none) when more than limit would be needed, as at the whole-world scale with a set
// that starts at a high zoom level.
bool VisibleTilePieces(const GeoTransform& t, const PixelRect& clip, int z, std::size_t limit,
                       std::vector<TilePiece>& out);

// The same part of the world in the tile one level up, for a tile the set lacks; false at
// level 0.
bool ParentTilePiece(TilePiece& piece);

}  // namespace orvane
