#include "ui/views/plot_background.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <cstdio>
#include <string>
#include <vector>

#include "base/regular_file.h"
#include "map/background_map.h"
#include "ui/views/view_drawing.h"

namespace orvane::ui {
namespace {

constexpr double kWash = 0.5;           // how far towards white the map is drawn
constexpr std::size_t kMaxTiles = 400;  // tiles a view may take; more means the set lacks coarser levels
constexpr int kReaderLimitMb = 256;     // a 50-million-pixel image, decoded

// The decoded picture on white (a transparent one too), washed, in the format the
// painter draws fastest; an opaque picture is washed where it lies, without a copy.
QImage Washed(QImage decoded) {
  QImage image;
  if (decoded.format() == QImage::Format_RGB32) {
    image = std::move(decoded);
  } else {
    image = QImage(decoded.size(), QImage::Format_RGB32);
    if (image.isNull()) return image;
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.drawImage(0, 0, decoded);
  }
  QPainter painter(&image);
  painter.setOpacity(kWash);
  painter.fillRect(image.rect(), Qt::white);
  return image;
}

QImage Decode(QIODevice* device) {
  QImageReader reader(device);
  reader.setAllocationLimit(kReaderLimitMb);
  QImage image = reader.read();
  return image.isNull() ? image : Washed(std::move(image));
}

qint64 TileKey(int z, int x, int y) { return (qint64{z} << 58) | (qint64{x} << 29) | y; }

QRectF Target(const MapPiece& p) { return QRectF(QPointF(p.left, p.top), QPointF(p.right, p.bottom)); }
QRectF Source(const MapPiece& p) {
  return QRectF(QPointF(p.srcLeft, p.srcTop), QPointF(p.srcRight, p.srcBottom));
}

}  // namespace

PlotBackground& SharedBackground() {
  static PlotBackground background;
  return background;
}

void PlotBackground::Forget() {
  generation_ = -1;
  image_ = QImage();
  tiles_.clear();
  layer_ = QImage();
  layerGeneration_ = -1;
}

bool PlotBackground::ImageReady() {
  if (generation_ != gBackground.generation) {
    // The layer may be being drawn: it is left to its own generation check.
    image_ = QImage();
    tiles_.clear();
    generation_ = gBackground.generation;
    if (gBackground.kind == MapKind::Image) {
      // The map may have been swapped for a FIFO since it was chosen: a blocking open would
      // hang the window.
      if (std::FILE* stream = OpenForRead(gBackground.path, "map file")) {
        QFile file;
        if (file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
          image_ = Decode(&file);
        } else {
          std::fclose(stream);
        }
      }
      if (image_.isNull() || image_.width() != gBackground.image.width ||
          image_.height() != gBackground.image.height) {
        image_ = QImage();
        DropBackgroundMap();
        return false;
      }
    }
  }
  return gBackground.kind != MapKind::Image || !image_.isNull();
}

const QImage* PlotBackground::Tile(int z, int x, int y) {
  const qint64 key = TileKey(z, x, y);
  if (const QImage* kept = tiles_.object(key)) return kept;
  std::string bytes;
  QImage image;
  if (gBackground.tiles.ReadTile(z, x, y, bytes)) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    image = Decode(&buffer);
  }
  auto* kept = new QImage(std::move(image));
  const int cost = std::max<int>(1, static_cast<int>(kept->sizeInBytes() / 1024));
  tiles_.insert(key, kept, cost);
  return tiles_.object(key);
}

void PlotBackground::DrawTiles(QPainter& painter, const GeoTransform& t, const PixelRect& area) {
  const MbTilesInfo& info = gBackground.tiles.Info();
  std::vector<TilePiece> pieces;
  if (!VisibleTilePieces(t, area, TileZoomFor(t, info.minZoom, info.maxZoom), kMaxTiles, pieces)) return;
  for (TilePiece piece : pieces) {
    // A tile the set lacks is taken from the nearest coarser level it has.
    const QImage* tile = Tile(piece.z, piece.x, piece.y);
    while (tile->isNull() && piece.z > info.minZoom && ParentTilePiece(piece))
      tile = Tile(piece.z, piece.x, piece.y);
    if (!tile->isNull()) painter.drawImage(Target(piece.piece), *tile, Source(piece.piece));
  }
}

bool PlotBackground::Draw(QPainter& painter, const GeoTransform& t, const PixelRect& area, bool smooth) {
  if (!BackgroundMapDrawn() || area.Empty() || !ImageReady()) return false;
  painter.save();
  painter.setClipRect(ToQRect(area), Qt::IntersectClip);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
  if (gBackground.kind == MapKind::Image) {
    MapPiece piece{};
    if (PlaceImagePiece(gBackground.image, t, area, piece))
      painter.drawImage(Target(piece), image_, Source(piece));
  } else {
    DrawTiles(painter, t, area);
  }
  painter.restore();
  return true;
}

const QImage& PlotBackground::Layer(const PlotFrame& frame) {
  const QSize size(frame.area.Width(), frame.area.Height());
  if (layerGeneration_ == gBackground.generation && layerFrame_ == frame && layer_.size() == size)
    return layer_;
  if (layer_.size() != size) layer_ = QImage(size, QImage::Format_RGB32);
  layer_.fill(Qt::white);
  QPainter painter(&layer_);
  painter.translate(-frame.area.left, -frame.area.top);
  Draw(painter, PlotTransform(frame), frame.area, false);
  painter.end();
  // Drawing may have dropped the map; the layer then shows white, for the new generation.
  layerGeneration_ = gBackground.generation;
  layerFrame_ = frame;
  return layer_;
}

}  // namespace orvane::ui
