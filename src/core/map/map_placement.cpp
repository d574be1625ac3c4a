/*
 * Converts between degrees and drawing pixels for the background map; positions are scaled by
 * kMasPerDegree into the units the GeoTransform takes. PlaceImagePiece clips a north-up image's
 * rectangle to the drawing and maps the clipped part back to source pixels. For tile sets,
 * TileZoomFor picks the level whose tile pixel best matches the drawing's. VisibleTilePieces lists
 * the tiles covering the clip row by row, and AddBands cuts each of them into bands.
 * ParentTilePiece lets a drawer fall back one level at a time for a tile that is missing.
 */
#include "map/map_placement.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// 3600 seconds times 1000; every degree value is multiplied by this before it is passed to t.X or
// t.Y.
constexpr double kMasPerDegree = 3'600'000.0;
constexpr double kPi = 3.14159265358979323846;
constexpr double kMaxBandError = 0.5;  // pixels
// Allows at most 2^8 = 256 bands per tile.
constexpr int kMaxBandDepth = 8;

// Latitude (degrees) of a Mercator row position y in tiles of a level of n tiles, and back.
double LatitudeOfRow(double y, double n) { return std::atan(std::sinh(kPi * (1 - 2 * y / n))) * 180 / kPi; }
// The forward Mercator row. Latitude 0 gives n/2, the middle row, and larger latitudes give
// smaller, more northern rows.
double RowOfLatitude(double latitude, double n) {
  const double r = latitude * kPi / 180;
  return (1 - std::log(std::tan(r) + 1 / std::cos(r)) / kPi) / 2 * n;
}

// Cuts the rows y0..y1 (in tiles) of tile (x, y) into bands whose drawn middle lies within
// half a pixel of where the straight placement puts it.
void AddBands(const GeoTransform& t, int z, int x, int y, double n, double y0, double y1, double left,
              double right, int depth, std::vector<TilePiece>& out) {
  // The band's edges and middle in drawing pixels, where latitude maps linearly.
  const double top = t.Y(LatitudeOfRow(y0, n) * kMasPerDegree);
  const double bottom = t.Y(LatitudeOfRow(y1, n) * kMasPerDegree);
  const double middle = t.Y(LatitudeOfRow((y0 + y1) / 2, n) * kMasPerDegree);
  // Mercator is not linear in latitude, so the band's true middle drifts from the straight
  // midpoint. The band is halved until the drift is at most half a pixel, or until eight halvings
  // have been made.
  if (depth < kMaxBandDepth && std::abs(middle - (top + bottom) / 2) > kMaxBandError) {
    AddBands(t, z, x, y, n, y0, (y0 + y1) / 2, left, right, depth + 1, out);
    AddBands(t, z, x, y, n, (y0 + y1) / 2, y1, left, right, depth + 1, out);
    return;
  }
  // The source rows are the band's share of the tile. For example, with y 5 and a band from 5.5 to
  // 6, the source spans 128 to 256.
  out.push_back(
      {z, x, y, {0, (y0 - y) * kTileSize, kTileSize, (y1 - y) * kTileSize, left, top, right, bottom}});
}

}  // namespace

// Requires a positive extent on both axes, then clips it. The clipped edges are scaled back to
// image pixels by the image's pixels per drawing pixel.
bool PlaceImagePiece(const GeoImage& image, const GeoTransform& t, const PixelRect& clip, MapPiece& out) {
  const double left = t.X(image.west * kMasPerDegree), right = t.X(image.east * kMasPerDegree);
  const double top = t.Y(image.north * kMasPerDegree), bottom = t.Y(image.south * kMasPerDegree);
  if (!(right > left) || !(bottom > top)) return false;
  out.left = std::max<double>(left, clip.left);
  out.right = std::min<double>(right, clip.right);
  out.top = std::max<double>(top, clip.top);
  out.bottom = std::min<double>(bottom, clip.bottom);
  if (out.right <= out.left || out.bottom <= out.top) return false;
  const double sx = image.width / (right - left), sy = image.height / (bottom - top);
  out.srcLeft = (out.left - left) * sx;
  out.srcRight = (out.right - left) * sx;
  out.srcTop = (out.top - top) * sy;
  out.srcBottom = (out.bottom - top) * sy;
  return true;
}

// Example: a transform giving 0.01 degree per pixel yields 360 / (256 x 0.01) = 140.6, and log2 of
// that is about 7.14, which rounds to zoom 7.
int TileZoomFor(const GeoTransform& t, int minZoom, int maxZoom) {
  const double degreesPerPixel = 1 / (std::abs(t.ax) * kMasPerDegree);
  const double zoom = std::round(std::log2(360.0 / (kTileSize * degreesPerPixel)));
  if (!(zoom >= minZoom)) return minZoom;  // also for NaN
  return zoom > maxZoom ? maxZoom : static_cast<int>(zoom);
}

bool VisibleTilePieces(const GeoTransform& t, const PixelRect& clip, int z, std::size_t limit,
                       std::vector<TilePiece>& out) {
  out.clear();
  // An empty clip or a degenerate transform yields no pieces but still counts as success.
  if (clip.Empty() || t.ax == 0 || t.ay == 0) return true;
  const double n = std::ldexp(1.0, z);
  // Inverts the transform at the clip's edges to get degrees, held within the tile world of ±180
  // longitude and the Mercator latitude limit.
  const double west = std::max((clip.left - t.bx) / t.ax / kMasPerDegree, -180.0);
  const double east = std::min((clip.right - t.bx) / t.ax / kMasPerDegree, 180.0);
  const double north = std::min((clip.top - t.by) / t.ay / kMasPerDegree, kMercatorLimit);
  const double south = std::max((clip.bottom - t.by) / t.ay / kMasPerDegree, -kMercatorLimit);
  if (!(east > west) || !(north > south)) return true;
  // Longitude -180 falls in column 0; +180 would fall in column n, so the result is clamped to n -
  // 1.
  const int x0 = std::clamp(static_cast<int>(std::floor((west + 180) / 360 * n)), 0, static_cast<int>(n) - 1);
  const int x1 = std::clamp(static_cast<int>(std::floor((east + 180) / 360 * n)), 0, static_cast<int>(n) - 1);
  const int y0 =
      std::clamp(static_cast<int>(std::floor(RowOfLatitude(north, n))), 0, static_cast<int>(n) - 1);
  const int y1 =
      std::clamp(static_cast<int>(std::floor(RowOfLatitude(south, n))), 0, static_cast<int>(n) - 1);
  // The tile count is checked in doubles before any band is made, so a huge range neither
  // overflows nor runs long.
  if (static_cast<double>(x1 - x0 + 1) * (y1 - y0 + 1) > static_cast<double>(limit)) return false;
  for (int y = y0; y <= y1; ++y) {
    for (int x = x0; x <= x1; ++x) {
      const double left = t.X((x / n * 360 - 180) * kMasPerDegree);
      const double right = t.X(((x + 1) / n * 360 - 180) * kMasPerDegree);
      AddBands(t, z, x, y, n, y, y + 1, left, right, 0, out);
      // Banding multiplies the pieces per tile, so the output is capped at limit times the maximum
      // depth.
      if (out.size() > limit * kMaxBandDepth) {
        out.clear();
        return false;
      }
    }
  }
  return true;
}

// Halving the source coordinates maps the child tile into a quarter of its parent; an odd x or y
// picks the right or lower half. Example: z 3, x 5, y 2 with source 0..256 becomes z 2, x 2, y 1,
// with source 128..256 across and 0..128 down.
bool ParentTilePiece(TilePiece& piece) {
  if (piece.z <= 0) return false;
  const double half = kTileSize / 2.0;
  const double dx = (piece.x & 1) * half, dy = (piece.y & 1) * half;
  MapPiece& p = piece.piece;
  p.srcLeft = dx + p.srcLeft / 2;
  p.srcRight = dx + p.srcRight / 2;
  p.srcTop = dy + p.srcTop / 2;
  p.srcBottom = dy + p.srcBottom / 2;
  piece.z -= 1;
  piece.x >>= 1;
  piece.y >>= 1;
  return true;
}

}  // namespace orvane
