// The Plot repainting a full store of 16000 records with a background map under the dots, at
// a plot area of 1280 x 800, offscreen: no map (for comparison), a georeferenced image of
// 4000 x 3000 pixels, and an MBTiles set of the same area from zoom level 10 to 16.
//   Repaint        the view unchanged (a new record, another channel): the map layer is kept
//   AfterScroll    one line's scroll each time: the layer is drawn again from decoded pictures
//   Cold           nothing decoded yet: the image or the tiles are read and decoded first
// Run: QT_QPA_PLATFORM=offscreen build/bin/background_bench

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <stdlib.h>

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "drive_survey.h"
#include "map/background_map.h"
#include "ui/views/plot_background.h"
#include "ui/views/plot_window.h"
#include "views/view_state.h"

namespace {

using namespace orvane;

// The viewport's size; the plot's own area inside it comes to 1280 x 800.
constexpr QSize kPlotDrawingArea{1282, 835};  // a plot area of 1280 x 800
// Bounds in degrees, shared by the image, its world file and the tiles, so that both maps cover
// the same area.
constexpr double kWest = 151.05, kNorth = -33.70, kEast = 151.24, kSouth = -33.85;
constexpr double kPi = 3.14159265358979323846;

// Points at main's QTemporaryDir, which outlives every benchmark; the two map paths are set before
// any benchmark runs.
QTemporaryDir* gFolder = nullptr;
std::string gImagePath, gTilesPath;

// A grid every 64 pixels with a label gives the decoder real content to decode rather than a flat
// colour.
QImage Drawing(int width, int height, const QString& label) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(QColor(236, 226, 204));
  QPainter painter(&image);
  painter.setPen(QPen(Qt::white, 5));
  for (int x = 20; x < width; x += 64) painter.drawLine(x, 0, x, height);
  for (int y = 20; y < height; y += 64) painter.drawLine(0, y, width, y);
  painter.setPen(QColor(90, 90, 90));
  painter.drawText(10, 20, label);
  return image;
}

void MakeImageMap() {
  gImagePath = gFolder->filePath("map.png").toStdString();
  const int width = 4000, height = 3000;
  Drawing(width, height, "image").save(QString::fromStdString(gImagePath));
  QFile world(gFolder->filePath("map.pgw"));
  world.open(QIODevice::WriteOnly);
  // Degrees per pixel: 0.19 / 4000 = 0.0000475 across and 0.15 / 3000 = 0.00005 down; the world
  // file places the centre of the top-left pixel, hence the half-pixel offsets.
  const double dx = (kEast - kWest) / width, dy = (kNorth - kSouth) / height;
  world.write(
      QString::asprintf("%.12f\n0\n0\n%.12f\n%.12f\n%.12f\n", dx, -dy, kWest + dx / 2, kNorth - dy / 2)
          .toUtf8());
}

void MakeTileSet() {
  gTilesPath = gFolder->filePath("map.mbtiles").toStdString();
  sqlite3* db = nullptr;
  sqlite3_open(gTilesPath.c_str(), &db);
  sqlite3_exec(
      db,
      "CREATE TABLE metadata (name text, value text); CREATE TABLE tiles (zoom_level integer, "
      "tile_column integer, tile_row integer, tile_data blob); CREATE UNIQUE INDEX tile_index ON tiles "
      "(zoom_level, tile_column, tile_row); INSERT INTO metadata VALUES ('format', 'png'), ('minzoom', "
      "'10'), ('maxzoom', '16'); BEGIN;",
      nullptr, nullptr, nullptr);
  sqlite3_stmt* insert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO tiles VALUES (?1, ?2, ?3, ?4)", -1, &insert, nullptr);
  for (int z = 10; z <= 16; ++z) {
    // n = 2^z tiles per side; the row formula is the Web Mercator one, counting rows from the
    // north. At zoom 10, column(151.05) = 331.05 / 360 × 1024 = 941.
    const double n = std::ldexp(1.0, z);
    const auto column = [n](double lon) { return static_cast<int>((lon + 180) / 360 * n); };
    const auto row = [n](double lat) {
      const double r = lat * kPi / 180;
      return static_cast<int>((1 - std::asinh(std::tan(r)) / kPi) / 2 * n);
    };
    for (int x = column(kWest); x <= column(kEast); ++x) {
      for (int y = row(kNorth); y <= row(kSouth); ++y) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        Drawing(256, 256, QString("%1/%2/%3").arg(z).arg(x).arg(y)).save(&buffer, "PNG");
        sqlite3_bind_int(insert, 1, z);
        sqlite3_bind_int(insert, 2, x);
        // MBTiles counts rows from the south, so the row is flipped: at zoom 10, northern row 613
        // is stored as 1023 − 613 = 410.
        sqlite3_bind_int(insert, 3, static_cast<int>(n) - 1 - y);
        // SQLITE_TRANSIENT makes SQLite copy the blob, since png is destroyed at the end of each
        // pass.
        sqlite3_bind_blob(insert, 4, png.constData(), static_cast<int>(png.size()), SQLITE_TRANSIENT);
        sqlite3_step(insert);
        sqlite3_reset(insert);
      }
    }
  }
  sqlite3_finalize(insert);
  sqlite3_exec(db, "COMMIT;", nullptr, nullptr, nullptr);
  sqlite3_close(db);
}

void ShowSized(ui::ViewWindow& window) {
  // The margin between the window and its viewport is measured from the shown window, so a second
  // resize corrects the first to reach kPlotDrawingArea.
  for (int k = 0; k < 2; ++k) {
    window.resize(kPlotDrawingArea + (window.size() - window.viewport()->size()));
    window.show();
    QCoreApplication::processEvents();
  }
}

// A full drive survey in the Plot, fitted, with the map of the kind: 0 none, 1 image, 2 tiles.
void Prepare(ui::PlotWindow& plot, int kind) {
  ResetViewState();
  for (int c = 0; c < kChannels; ++c) InstallDefaultCalTable(c);
  test::FillDriveSurvey(kStoreCapacity);
  // Clears both the map setting and the shared decoded pictures, so a map from the previous
  // benchmark is not reused.
  ResetBackgroundMap();
  ui::SharedBackground().Forget();
  if (kind == 1) SetBackgroundMap(gImagePath, true, Owner::Frame);
  if (kind == 2) SetBackgroundMap(gTilesPath, true, Owner::Frame);
  ShowSized(plot);
  // Fits the whole survey; the repaint that follows draws the map once, outside the timing.
  plot.ViewCommand(kPlotZoomAutoCommand);
  plot.viewport()->repaint();
}

const char* KindName(int kind) { return kind == 0 ? "no map" : kind == 1 ? "image" : "tiles"; }

void BM_PlotRepaintWithMap(benchmark::State& state) {
  ui::PlotWindow plot;
  Prepare(plot, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    plot.Repaint(Area::Whole, true);
    plot.viewport()->repaint();
  }
  state.SetLabel(KindName(static_cast<int>(state.range(0))));
  state.counters["plot_area_w"] = gViews.plot.layout.area.Width();
  state.counters["plot_area_h"] = gViews.plot.layout.area.Height();
}
BENCHMARK(BM_PlotRepaintWithMap)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PlotRepaintAfterScroll(benchmark::State& state) {
  ui::PlotWindow plot;
  Prepare(plot, static_cast<int>(state.range(0)));
  // Alternating forward and back keeps the view near its fitted place, so the repeated scrolls
  // never drift off the survey.
  bool forward = true;
  for (auto _ : state) {
    PlotScroll(PlotAxis::Longitude, forward ? ScrollAction::LineForward : ScrollAction::LineBack, 0);
    forward = !forward;
    plot.Repaint(Area::PlotMap, true);
    plot.viewport()->repaint();
  }
  state.SetLabel(KindName(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_PlotRepaintAfterScroll)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_PlotRepaintCold(benchmark::State& state) {
  ui::PlotWindow plot;
  Prepare(plot, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Dropping the decoded pictures before each repaint makes every iteration read and decode the
    // image or the tiles again.
    ui::SharedBackground().Forget();
    plot.Repaint(Area::Whole, true);
    plot.viewport()->repaint();
  }
  state.SetLabel(KindName(static_cast<int>(state.range(0))));
}
// Starts at 1 because with no map there is nothing to decode.
BENCHMARK(BM_PlotRepaintCold)->DenseRange(1, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QTemporaryDir folder;
  gFolder = &folder;
  // Points the settings at the temporary folder before InitialisePaths reads them.
  setenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit().constData(), 1);
  orvane::InitialisePaths();
  // Both maps are made after gFolder is set and before any benchmark runs, since Prepare reads
  // their paths.
  MakeImageMap();
  MakeTileSet();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
