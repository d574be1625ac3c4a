// Where the background map's pixels land on the Plot: checked against the Plot's own
// projection of the dots and against the Web-Mercator tile formulas map tools use.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "map/map_placement.h"
#include "views/plot_geometry.h"

namespace orvane {
namespace {

constexpr double kMas = 3'600'000.0;
constexpr double kPi = 3.14159265358979323846;

const PlotFrame kGreenwich{{0, 34, 1280, 834}, 185'320'000, 0, 40};  // 51.4778 N, 40 mSec a pixel

// The tile pixel of a position at a zoom level, by the formulas of the tile scheme.
void TilePixel(double latitude, double longitude, int z, double& x, double& y) {
  const double n = std::ldexp(1.0, z);
  const double r = latitude * kPi / 180;
  x = (longitude + 180) / 360 * n * kTileSize;
  y = (1 - std::asinh(std::tan(r)) / kPi) / 2 * n * kTileSize;
}

TEST(MapPlacementTest, TheTransformIsThePlotsProjection) {
  const GeoTransform t = PlotTransform(kGreenwich);
  for (const auto& [lat, lon] : std::vector<std::pair<int32_t, int32_t>>{
           {185'320'000, 0}, {185'320'400, -12'345}, {185'300'000, 15'000}, {185'336'000, -25'600}}) {
    const PlotPoint dot = PlotProject(kGreenwich, lat, lon);
    EXPECT_NEAR(t.X(lon), static_cast<double>(dot.x), 1.0) << lon;
    EXPECT_NEAR(t.Y(lat), static_cast<double>(dot.y), 1.0) << lat;
  }
}

TEST(MapPlacementTest, AnImageShowsTheVisiblePartOfItselfWhereItLies) {
  // 0.01 degrees square (36,000 mSec) of 1000 x 1000 pixels, its north-west corner at the
  // centre of the plot area: 900 plot pixels across at 40 mSec a pixel.
  const GeoImage image{1000, 1000, 0.0, 185'320'000 / kMas, 0.01, 185'320'000 / kMas - 0.01};
  const GeoTransform t = PlotTransform(kGreenwich);
  MapPiece piece{};
  ASSERT_TRUE(PlaceImagePiece(image, t, kGreenwich.area, piece));
  EXPECT_DOUBLE_EQ(piece.left, 640);
  EXPECT_DOUBLE_EQ(piece.top, 434);
  EXPECT_DOUBLE_EQ(piece.right, 1280);  // cut at the plot area's edges
  EXPECT_DOUBLE_EQ(piece.bottom, 834);
  EXPECT_DOUBLE_EQ(piece.srcLeft, 0);
  EXPECT_NEAR(piece.srcRight, 640 / 900.0 * 1000, 1e-9);
  EXPECT_NEAR(piece.srcBottom, 400 / 900.0 * 1000, 1e-9);

  const GeoImage away{1000, 1000, 10.0, 10.0, 10.01, 9.99};
  EXPECT_FALSE(PlaceImagePiece(away, t, kGreenwich.area, piece));
}

TEST(MapPlacementTest, TheZoomLevelMatchesTheScale) {
  struct Case {
    int32_t scale;  // mSec per pixel
    int minZoom, maxZoom;
    int zoom;
  };
  const Case cases[] = {
      {40, 0, 22, 17},                         // 360 / (256 x 2^17) degrees is 38.6 mSec
      {80, 0, 22, 16},       {40, 0, 14, 14},  // the set stops at 14: its tiles are stretched
      {5'062'500, 0, 19, 0},                   // the whole world in 256 pixels
      {5'062'500, 3, 19, 3}, {1, 0, 30, 22},
  };
  for (const Case& c : cases) {
    PlotFrame frame = kGreenwich;
    frame.scale = c.scale;
    EXPECT_EQ(TileZoomFor(PlotTransform(frame), c.minZoom, c.maxZoom), c.zoom) << c.scale;
  }
}

// Every position inside the plot area is drawn from the tile pixel that the tile formulas
// give for it, to within half a pixel, at every scale from a street to the whole world.
TEST(MapPlacementTest, TilePiecesPutEveryTilePixelWhereTheMercatorFormulasSay) {
  for (int32_t scale : {10, 40, 1'000, 60'000, 2'000'000}) {
    PlotFrame frame = kGreenwich;
    frame.scale = scale;
    if (scale == 2'000'000) frame.centreLatitude = 0;
    const GeoTransform t = PlotTransform(frame);
    const int z = TileZoomFor(t, 0, 20);
    std::vector<TilePiece> pieces;
    ASSERT_TRUE(VisibleTilePieces(t, frame.area, z, 400, pieces));
    ASSERT_FALSE(pieces.empty());
    for (int px = 5; px < 1280; px += 97) {
      for (int py = 40; py < 834; py += 83) {
        const double latitude = (py + 0.5 - t.by) / t.ay / kMas, longitude = (px + 0.5 - t.bx) / t.ax / kMas;
        if (std::abs(latitude) >= kMercatorLimit || std::abs(longitude) >= 180) continue;
        const TilePiece* found = nullptr;
        for (const TilePiece& p : pieces) {
          if (px + 0.5 >= p.piece.left && px + 0.5 < p.piece.right && py + 0.5 >= p.piece.top &&
              py + 0.5 < p.piece.bottom) {
            found = &p;
          }
        }
        ASSERT_NE(found, nullptr) << scale << " at " << px << "," << py;
        const MapPiece& m = found->piece;
        const double srcX = m.srcLeft + (px + 0.5 - m.left) / (m.right - m.left) * (m.srcRight - m.srcLeft);
        const double srcY = m.srcTop + (py + 0.5 - m.top) / (m.bottom - m.top) * (m.srcBottom - m.srcTop);
        double tileX, tileY;
        TilePixel(latitude, longitude, z, tileX, tileY);
        // Half a drawn pixel, in tile pixels.
        const double tolerance = 0.5 * std::abs((m.srcBottom - m.srcTop) / (m.bottom - m.top)) + 1e-6;
        EXPECT_NEAR(found->x * kTileSize + srcX, tileX, 1e-6) << scale;
        EXPECT_NEAR(found->y * kTileSize + srcY, tileY, tolerance) << scale << " at " << px << "," << py;
      }
    }
  }
}

TEST(MapPlacementTest, TooManyTilesAreNotFetched) {
  PlotFrame frame = kGreenwich;
  frame.scale = 2'000'000;
  const GeoTransform t = PlotTransform(frame);
  std::vector<TilePiece> pieces;
  EXPECT_FALSE(VisibleTilePieces(t, frame.area, 12, 400, pieces));  // a set that starts at level 12
  EXPECT_TRUE(pieces.empty());
}

TEST(MapPlacementTest, AMissingTileIsTakenFromItsParent) {
  struct Case {
    int x, y;
    double srcLeft, srcTop;
  };
  // The four children of tile (5, 9) at level 4 are its quarters.
  const Case cases[] = {{10, 18, 0, 0}, {11, 18, 128, 0}, {10, 19, 0, 128}, {11, 19, 128, 128}};
  for (const Case& c : cases) {
    TilePiece piece{5, c.x, c.y, {0, 64, 256, 128, 0, 0, 10, 10}};
    ASSERT_TRUE(ParentTilePiece(piece));
    EXPECT_EQ(piece.z, 4);
    EXPECT_EQ(piece.x, 5);
    EXPECT_EQ(piece.y, 9);
    EXPECT_DOUBLE_EQ(piece.piece.srcLeft, c.srcLeft);
    EXPECT_DOUBLE_EQ(piece.piece.srcRight, c.srcLeft + 128);
    EXPECT_DOUBLE_EQ(piece.piece.srcTop, c.srcTop + 32);
    EXPECT_DOUBLE_EQ(piece.piece.srcBottom, c.srcTop + 64);
  }
  TilePiece top{0, 0, 0, {}};
  EXPECT_FALSE(ParentTilePiece(top));
}

}  // namespace
}  // namespace orvane
