// The Plot's legend, background map and saved pictures on the offscreen platform: off, the
// Plot is drawn exactly as before; on, each is where the core places it. The tile set is
// made by GDAL from the same georeferenced image, so the tiles are checked against a
// placement that is not ORVANE's.

#include <QAbstractButton>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QProcess>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QTest>
#include <cmath>

#include "app/frame_menu.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "drive_survey.h"
#include "map/background_map.h"
#include "map/map_placement.h"
#include "ui/app/pref_box.h"
#include "ui/exports/save_picture_box.h"
#include "ui/views/plot_background.h"
#include "ui/views/plot_legend_painter.h"
#include "ui/views/plot_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/plot_legend.h"
#include "views/view_state.h"

namespace orvane::test {
namespace {

// Drives the Plot view on the offscreen platform to check its legend, background map, saved
// pictures and printing against placements computed apart from the drawing. SetUp fills the survey
// with 4000 records and sizes the Plot to kDrawingArea. Each test draws a reference image,
// switches a feature on through the pop-up menu, the preferences box or a direct call, and
// compares pixels with the reference or with the computed layout. Modal boxes and file dialogs are
// answered by handlers queued with HandleNext before the action that opens them. TearDown clears
// the process-wide survey, map, legend and shared background, since every test runs against the
// same global state.
constexpr QSize kDrawingArea{640, 480};
// The map image: 1900 x 1500 pixels over 151.05 to 151.24 east, 33.70 to 33.85 south.
constexpr double kWest = 151.05, kNorth = -33.70, kDegreesPerPixel = 0.0001;
constexpr int kMapWidth = 1900, kMapHeight = 1500;

// A town plan of sorts: land, a park, a river and a grid of streets with names.
QImage TownPlan() {
  // Every fill is at least 110 in each channel, the river's darkest being 120, so IsMapPixel
  // accepts all of them, while the grey 90 label text is rejected; the 9-pixel streets are pure
  // white, which the later checks set apart from the map.
  QImage image(kMapWidth, kMapHeight, QImage::Format_RGB32);
  image.fill(QColor(236, 226, 204));
  QPainter painter(&image);
  painter.fillRect(QRect(300, 250, 420, 300), QColor(170, 215, 150));
  painter.fillRect(QRect(1200, 900, 500, 380), QColor(170, 215, 150));
  QPainterPath river;
  river.moveTo(0, 1150);
  river.cubicTo(600, 900, 1100, 1400, 1900, 700);
  painter.setPen(QPen(QColor(120, 170, 230), 60));
  painter.drawPath(river);
  painter.setPen(QPen(QColor(255, 255, 255), 9));
  // Streets start at 80 across and 60 down and repeat every 160 and 140 pixels, giving 12 vertical
  // and 11 horizontal lines.
  for (int x = 80; x < kMapWidth; x += 160) painter.drawLine(x, 0, x, kMapHeight);
  for (int y = 60; y < kMapHeight; y += 140) painter.drawLine(0, y, kMapWidth, y);
  painter.setPen(QColor(90, 90, 90));
  QFont font = painter.font();
  font.setPixelSize(22);
  painter.setFont(font);
  painter.drawText(330, 300, QStringLiteral("Harbour Park"));
  painter.drawText(1230, 950, QStringLiteral("Ridge Reserve"));
  painter.drawText(700, 1090, QStringLiteral("Lane Cove River"));
  return image;
}

// The washed colour the Plot shows for a map pixel.
QColor Washed(QColor c) { return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2); }

// A colour passes when its darkest channel is 110 or more: the town plan's fills pass, grey
// (90,90,90) and pure blue (0,0,255) fail, and a washed colour is always at least (0 + 255) / 2 =
// 127, so washed map pixels pass too.
bool IsMapPixel(QColor c) { return std::min({c.red(), c.green(), c.blue()}) >= 110; }

}  // namespace

class PlotExtrasTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    // gViews is shared by all tests, so the marked record is reset before any reference image is
    // drawn.
    gViews.plot.markedRecord = -1;
    FillDriveSurvey(4000);
    plot = ViewSized<ui::PlotWindow>(fixture.frame, View::Plot, kDrawingArea);
    // Every test takes its reference image after this auto zoom, so all of them start from the
    // same view.
    plot->ViewCommand(kPlotZoomAutoCommand);
  }
  // The survey, the background map, the legend flag and the shared background outlive a test, so
  // each is cleared here or the next test's reference images would differ.
  void TearDown() override {
    gSurvey.records.count = 0;
    ResetBackgroundMap();
    gViews.plot.showLegend = false;
    ui::SharedBackground().Forget();
  }

 private slots:
  // Each ReadSettingInt default is the opposite of the value expected, so a setting that was never
  // written fails the check instead of passing.
  void followIsOnFromTheSettingsAndTheEntryTogglesIt() {
    QAction* follow = Popup(kPlotFollowCommand);
    QVERIFY(follow->isCheckable());
    QVERIFY(follow->isChecked());
    follow->trigger();
    QCOMPARE(ReadSettingInt("Plot", "Follow", 1), 0);
    QVERIFY(!Popup(kPlotFollowCommand)->isChecked());
    Popup(kPlotFollowCommand)->trigger();
    QCOMPARE(ReadSettingInt("Plot", "Follow", 0), 1);
  }

  void theLegendIsOffUntilSwitchedOnAndShowsTheColours() {
    // Reference drawn with the legend off; the last check requires the Plot to come back to
    // exactly this image.
    const QImage before = Drawn(plot);
    QVERIFY(!gViews.plot.showLegend);
    Popup(kPlotLegendCommand)->trigger();
    QCOMPARE(Status(), QString("Plot legend shown"));
    QCOMPARE(UiFixture::Setting("Plot", "Show legend"), QString("1"));
    const QImage shown = Drawn(plot);
    SaveScreenshot(plot, "PlotLegend.png");

    PlotLegendTexts texts{};
    PlotLegendTextsFor(gViews.plot.channel, gViews.plotStyle.powerBreak, texts);
    QCOMPARE(QString(texts.line[0]), QString("above 80"));
    QCOMPARE(QString(texts.line[3]), QString("40 or below"));
    // The layout is placed from the same paint plan, the viewport's font metrics and the plan's
    // transform that the window paints with, so its box and swatches should land on the drawn
    // pixels.
    const PlotPaintPlan plan = PlotBeginPaint();
    const PlotLegendLayout layout = ui::PlaceLegendFor(
        QFontMetricsF(plot->font(), plot->viewport()), plan.plan.frame.area, PlotTransform(plan.plan.frame),
        plan.plan.channel, plan.plan.dotSize, plan.plan.powerBreak, 1, 1);
    QVERIFY(layout.shown);
    // The legend box has a black outline at its top-left corner and a white fill two pixels inside
    // it.
    QCOMPARE(shown.pixelColor(layout.box.left, layout.box.top), QColor(Qt::black));
    QCOMPARE(shown.pixelColor(layout.box.left + 2, layout.box.top + 2), QColor(Qt::white));
    for (int k = 0; k < 4; ++k) {
      const PixelRect& s = layout.swatch[k];
      QCOMPARE(shown.pixelColor(s.left + s.Width() / 2, s.top + s.Height() / 2),
               Colour(gViews.plotStyle.colour[k]));
    }
    // Only the legend's box changed.
    for (int y = 0; y < shown.height(); y += 3) {
      for (int x = 0; x < shown.width(); x += 3) {
        // Every third pixel each way outside the box must equal the reference, so the legend draws
        // nothing beyond its box.
        if (layout.box.Contains(x, y)) continue;
        QCOMPARE(shown.pixel(x, y), before.pixel(x, y));
      }
    }
    // Toggling again writes 0 and must give back the reference image exactly.
    Popup(kPlotLegendCommand)->trigger();
    QCOMPARE(UiFixture::Setting("Plot", "Show legend"), QString("0"));
    QCOMPARE(Drawn(plot), before);
  }

  void anImageMapLiesUnderTheDotsWhereItsWorldFilePutsIt() {
    const QImage before = Drawn(plot);
    const QImage town = TownPlan();
    // Writes town.png and its town.pgw world file into the fixture folder.
    const QString path = WriteTownPlan(town);
    // Chosen from the Plot's pop-up menu, in the file dialog.
    HandleNext<QFileDialog>([&path](QFileDialog* dialog) {
      // The dialog's name edit is filled and the dialog accepted as a user would; the handler must
      // be queued before the menu entry opens the dialog.
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    Popup(kPlotBackgroundMapCommand)->trigger();
    // QTRY_VERIFY polls, so the map need not be drawn by the time the menu entry returns.
    QTRY_VERIFY(BackgroundMapDrawn());
    QCOMPARE(UiFixture::Setting("Plot", "Background map"), path);
    QCOMPARE(UiFixture::Setting("Plot", "Show background map"), QString("1"));
    const QImage shown = Drawn(plot);
    SaveScreenshot(plot, "PlotBackgroundImage.png");

    // Where no dot covers it, each pixel is the map pixel under it, washed.
    const GeoTransform t = PlotTransform(PlotBeginPaint().plan.frame);
    const PixelRect& area = gViews.plot.layout.area;
    int compared = 0;
    for (int y = area.top; y < area.bottom; y += 17) {
      for (int x = area.left; x < area.right; x += 19) {
        const QRgb old = before.pixel(x, y);
        if (old != qRgb(255, 255, 255)) continue;  // a dot, the strip or the pointer box
        // The transform's world units are 3.6e6 per degree; a centre at 151.1 east, for example,
        // gives mx = (151.1 - 151.05) / 0.0001 = 500.
        const double lon = (x + 0.5 - t.bx) / t.ax / 3.6e6, lat = (y + 0.5 - t.by) / t.ay / 3.6e6;
        const int mx = static_cast<int>((lon - kWest) / kDegreesPerPixel);
        const int my = static_cast<int>((kNorth - lat) / kDegreesPerPixel);
        // Points off the map are skipped, and so are its outermost rows and columns, so the 3 x 3
        // neighbour search below stays inside the image.
        if (mx < 1 || my < 1 || mx >= kMapWidth - 1 || my >= kMapHeight - 1) continue;
        // Nearest-pixel scaling may take the neighbour at a pixel's edge.
        bool near = false;
        for (int dy = -1; dy <= 1 && !near; ++dy) {
          for (int dx = -1; dx <= 1 && !near; ++dx) {
            // A neighbour matches when each channel is within 2 of its washed colour.
            const QColor want = Washed(town.pixelColor(mx + dx, my + dy)), got = shown.pixelColor(x, y);
            near = std::abs(want.red() - got.red()) <= 2 && std::abs(want.green() - got.green()) <= 2 &&
                   std::abs(want.blue() - got.blue()) <= 2;
          }
        }
        QVERIFY2(near, qPrintable(QString("at %1,%2").arg(x).arg(y)));
        ++compared;
      }
    }
    // Requiring more than 300 compared points makes a map placed mostly outside the view fail
    // instead of passing on a handful of samples.
    QVERIFY(compared > 300);
    // The dots are drawn over the map as they were.
    for (int y = 40; y < shown.height(); y += 5) {
      // On a 5-pixel grid below row 40, every reference pixel that is not white must be unchanged,
      // so the map never covers a dot.
      for (int x = 0; x < shown.width(); x += 5) {
        if (before.pixel(x, y) != qRgb(255, 255, 255) && y > 34)
          QCOMPARE(shown.pixel(x, y), before.pixel(x, y));
      }
    }

    // Hiding the map must give back the reference image exactly.
    Popup(kPlotShowBackgroundCommand)->trigger();
    QCOMPARE(Status(), QString("Background map hidden"));
    QCOMPARE(Drawn(plot), before);
  }

  void tilesMadeByGdalFromTheSameMapLieWhereTheImageLies() {
    const QImage town = TownPlan();
    const QString image = WriteTownPlan(town);
    const QString tiles = fixture.folder->filePath("town.mbtiles");
    QProcess gdal;
    // gdal_translate reads the world file beside town.png and, with -a_srs EPSG:4326, takes its
    // coordinates as longitude and latitude when writing the MBTiles set.
    gdal.start("gdal_translate", {"-q", "-of", "MBTILES", "-a_srs", "EPSG:4326", image, tiles});
    QVERIFY(gdal.waitForFinished(60000));
    QCOMPARE(gdal.exitCode(), 0);
    QVERIFY(SetBackgroundMap(image.toStdString(), true, Owner::Frame));
    const QImage fromImage = Drawn(plot);
    // Both images are drawn with the same view, so the image and the tile set can be compared
    // pixel for pixel.
    QVERIFY(SetBackgroundMap(tiles.toStdString(), true, Owner::Frame));
    QCOMPARE(gBackground.kind, MapKind::Tiles);
    const QImage fromTiles = Drawn(plot);
    SaveScreenshot(plot, "PlotBackgroundTiles.png");

    // GDAL resampled the map into Web-Mercator tiles; ORVANE put them back on the Plot's
    // grid. Streets 9 pixels wide make any misplacement of a pixel or more show.
    int compared = 0, close = 0;
    double total = 0;
    for (int y = 40; y < fromImage.height(); y += 3) {
      for (int x = 0; x < fromImage.width(); x += 3) {
        const QColor a = fromImage.pixelColor(x, y), b = fromTiles.pixelColor(x, y);
        // Only points with map colours in both images, and not a white street in the image
        // rendering, are compared; d is the summed channel difference, and close counts those at
        // 24 or less, about 8 per channel.
        if (!IsMapPixel(a) || !IsMapPixel(b) || a == QColor(Qt::white)) continue;
        const int d =
            std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
        total += d;
        close += d <= 24;
        ++compared;
      }
    }
    // With 20000 points compared, for example, the mean difference must stay below 8 and more than
    // 18000 of them must be close.
    QVERIFY(compared > 10000);
    QVERIFY2(total / compared < 8, qPrintable(QString::number(total / compared)));
    QVERIFY2(close > compared * 9 / 10, qPrintable(QString("%1 of %2").arg(close).arg(compared)));
  }

  void aFileThatIsNoMapIsReportedAndThePlotKeepsDrawing() {
    const QImage before = Drawn(plot);
    // A text file with a .png name is neither an image nor a tile set.
    const QString path = fixture.folder->filePath("notes.png");
    QFile notes(path);
    QVERIFY(notes.open(QIODevice::WriteOnly));
    notes.write("masts to visit\n");
    notes.close();
    // The warning is answered with Ok before the file dialog even opens.
    const auto box = AnswerNextBox(QMessageBox::Ok);
    HandleNext<QFileDialog>([&path](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
    Popup(kPlotBackgroundMapCommand)->trigger();
    QTRY_VERIFY(box->seen);
    QCOMPARE(box->title, QString("ORVANE"));
    QCOMPARE(box->text,
             "'" + path +
                 "'\nis neither a PNG or JPEG image nor an MBTiles tile set.\n\nThe Plot is drawn without a "
                 "background map.");
    QCOMPARE(box->icon, QMessageBox::Warning);
    QVERIFY(!BackgroundMapDrawn());
    // The map setting reads back as "-", the same as the untouched legend setting in the
    // preferences test.
    QCOMPARE(UiFixture::Setting("Plot", "Background map"), QString("-"));
    QCOMPARE(Drawn(plot), before);
  }

  void preferencesSwitchTheLegendAndTheMapAndRefuseABadMap() {
    const QString image = WriteTownPlan(TownPlan());
    const QString bad = fixture.folder->filePath("lost.png");
    // The copy has no .pgw beside it, so the preferences box must refuse it.
    QFile::copy(image, bad);  // no world file beside it
    std::shared_ptr<SeenBox> refusal;
    bool handled = false;
    HandleNext<ui::PrefBox>([&](ui::PrefBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      // Both check boxes start unchecked and the map path empty, as SetUp leaves the settings.
      QVERIFY(!ControlOf<QCheckBox>(box, 1310)->isChecked());
      QVERIFY(!ControlOf<QCheckBox>(box, 1311)->isChecked());
      QCOMPARE(ControlOf<QLineEdit>(box, 1312)->text(), QString());
      ControlOf<QCheckBox>(box, 1310)->click();
      ControlOf<QCheckBox>(box, 1311)->click();
      ControlOf<QLineEdit>(box, 1312)->setText(bad);
      SaveScreenshot(box, "PrefBoxPlot.png");
      // The refusal is answered before button 1 is pressed, because pressing it with the bad map
      // opens a box.
      refusal = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      // A bad map keeps the preferences box open, its refusal parented to the box, with no setting
      // written.
      QVERIFY(box->isVisible());
      QCOMPARE(refusal->parent, static_cast<QWidget*>(box));
      QCOMPARE(UiFixture::Setting("Plot", "Show legend"), QString("-"));  // nothing changed
      // With the world-filed image, the same button closes the box.
      ControlOf<QLineEdit>(box, 1312)->setText(image);
      ControlOf<QAbstractButton>(box, 1)->click();
      QVERIFY(!box->isVisible());
    });
    // The test expects command 40079 to open the PrefBox handled above; handled confirms it did.
    MenuAction(fixture.frame, 40079)->trigger();
    QVERIFY(handled);
    QVERIFY(refusal && refusal->seen);
    QCOMPARE(refusal->text,
             "The image\n'" + bad +
                 "'\nhas no world file beside it (.pgw, .jgw or .wld) to place it on the map.\n\n"
                 "The Plot is drawn without a background map.");
    QCOMPARE(UiFixture::Setting("Plot", "Show legend"), QString("1"));
    QCOMPARE(UiFixture::Setting("Plot", "Show background map"), QString("1"));
    QCOMPARE(UiFixture::Setting("Plot", "Background map"), image);
    QVERIFY(gViews.plot.showLegend);
    QVERIFY(BackgroundMapDrawn());
    SaveScreenshot(plot, "PlotLegendOverMap.png");
  }

  void thePlotIsSavedAsPngAndSvgWithItsLegendAndMap() {
    WriteTownPlan(TownPlan());
    // WriteTownPlan always writes town.png, so the path is rebuilt here.
    QVERIFY(SetBackgroundMap(fixture.folder->filePath("town.png").toStdString(), true, Owner::Frame));
    PlotShowLegend(true);
    const QString png = fixture.folder->filePath("coverage.png");
    const QString svg = fixture.folder->filePath("coverage.svg");
    // Each run names a target and whether to set a 1280 x 960 size; the SVG run keeps the window's
    // size.
    struct Run {
      QString path;
      bool chosenSize;
    };
    for (const Run& run : {Run{png, true}, Run{svg, false}}) {
      bool handled = false;
      HandleNext<ui::SavePictureBox>([&](ui::SavePictureBox* box) {
        CancelOnReturn cancel(box);
        handled = true;
        QCOMPARE(box->windowTitle(), QString("ORVANE - Save Plot as Picture"));
        // Both runs open with the window-size option selected and labelled with the window's size.
        QCOMPARE(ControlOf<QRadioButton>(box, 1322)->text(), QString("As the window (638 x 445)"));
        QVERIFY(ControlOf<QRadioButton>(box, 1322)->isChecked());
        if (run.path.endsWith(".svg")) ControlOf<QRadioButton>(box, 1321)->click();
        if (run.chosenSize) {
          ControlOf<QRadioButton>(box, 1323)->click();
          ControlOf<QLineEdit>(box, 1324)->setText("1280");
          ControlOf<QLineEdit>(box, 1325)->setText("960");
          SaveScreenshot(box, "SavePictureBox.png");
        }
        ControlOf<QLineEdit>(box, 1326)->setText(run.path);
        ControlOf<QAbstractButton>(box, 1)->click();
        QVERIFY(!box->isVisible());
      });
      Popup(kPlotSavePictureCommand)->trigger();
      QVERIFY(handled);
      // The status line names only the file, not its folder.
      QCOMPARE(Status(), "Plot saved as '" + QFileInfo(run.path).fileName() + "'");
    }

    // The PNG: the chosen size, the map and the legend as in the window, the dots twice as
    // many pixels across.
    QImage picture(png);
    QCOMPARE(picture.size(), QSize(1280, 960));
    picture.save(QString(ORVANE_SCREENSHOT_DIR) + "/PlotSavedPicture.png");
    int mapPixels = 0;
    // Sampling every 7th pixel gives 183 x 138 = 25254 points, so more than 10000 map colours that
    // are not white means the map fills a large part of the picture.
    for (int y = 0; y < 960; y += 7) {
      for (int x = 0; x < 1280; x += 7) {
        const QColor c = picture.pixelColor(x, y);
        mapPixels += IsMapPixel(c) && c != QColor(Qt::white);
      }
    }
    QVERIFY(mapPixels > 10000);
    // The legend is placed for the picture's 1280 x 960 plan, with font metrics measured on a
    // QImage so they match the device the picture is painted on, not the window.
    const PlotPaintPlan plan = PlotPicturePlan(1280, 960);
    QImage device(1, 1, QImage::Format_RGB32);  // the picture's kind of paint device
    const PlotLegendLayout legend = ui::PlaceLegendFor(
        QFontMetricsF(plot->font(), &device), plan.plan.frame.area, PlotTransform(plan.plan.frame),
        plan.plan.channel, plan.plan.dotSize, plan.plan.powerBreak, 1, 1);
    QVERIFY(legend.shown);
    QCOMPARE(picture.pixelColor(legend.box.left, legend.box.top), QColor(Qt::black));
    for (int k = 0; k < 4; ++k) {
      const PixelRect& swatch = legend.swatch[k];
      QCOMPARE(picture.pixelColor(swatch.left + swatch.Width() / 2, swatch.top + swatch.Height() / 2),
               Colour(gViews.plotStyle.colour[k]));
    }

    // The SVG: a drawing a reader other than ours draws, at the window's size, its dots as
    // shapes of their own.
    QSvgRenderer renderer(svg);
    // The SVG must parse with Qt's renderer and keep the window's 638 x 445 as its view box.
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, 638, 445));
    QFile file(svg);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    QVERIFY(text.contains("<title>ORVANE plot</title>"));
    // More than 1000 rect and path elements in all means the dots are written as separate shapes.
    QVERIFY(text.count("<rect") + text.count("<path") > 1000);
  }

  void theDisplayedAreaPrintsWithItsLegendAndMap() {
    QVERIFY(SetBackgroundMap(WriteTownPlan(TownPlan()).toStdString(), true, Owner::Frame));
    PlotShowLegend(true);
    WriteSetting("Plot scale", "Confirm", "0");
    HandleNextModal(
        [&](QWidget* box) {
          // As in the other handlers, the cancel guard lasts for the whole lambda, including an
          // early return from a failed check.
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          ControlOf<QAbstractButton>(box, 1156)->click();
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    // The printed PDF is expected as Plot.pdf in the fixture's desktop folder.
    const QString pdf = fixture.Desktop() + "/Plot.pdf";
    QVERIFY(QFileInfo::exists(pdf));

    // Read back by poppler: the legend's texts, and the town plan under the dots.
    QProcess text;
    // With -layout, text rows keep their order; the "-" output sends the text to standard output,
    // which is read once the process has finished.
    text.start("pdftotext", {"-layout", pdf, "-"});
    QVERIFY(text.waitForFinished(60000));
    const QString printed = QString::fromUtf8(text.readAllStandardOutput());
    // The channel heading and all four legend rows must come back as text, so the legend is
    // printed as text, not as an image.
    for (const char* row : {"Ch 1", "above 80", "60 to 80", "40 to 60", "40 or below"})
      QVERIFY2(printed.contains(QString::fromUtf8(row)), row);
    const QString picture = QString(ORVANE_SCREENSHOT_DIR) + "/PrintedPlotWithLegendAndMap";
    QProcess render;
    // With -singlefile, pdftoppm writes the page at 100 dpi to picture + ".png" with no page
    // number added.
    render.start("pdftoppm", {"-png", "-singlefile", "-r", "100", pdf, picture});
    QVERIFY(render.waitForFinished(60000));
    const QImage page(picture + ".png");
    QVERIFY(!page.isNull());
    int mapPixels = 0, dotPixels = 0;
    for (int y = 0; y < page.height(); y += 3) {
      for (int x = 0; x < page.width(); x += 3) {
        const QColor c = page.pixelColor(x, y);
        mapPixels += IsMapPixel(c) && c != QColor(Qt::white);
        // IsMapPixel rejects pure blue, so a pixel never counts both as map and as dot.
        dotPixels += c == QColor(0, 0, 255);
      }
    }
    QVERIFY2(mapPixels > 20000, qPrintable(QString::number(mapPixels)));
    QVERIFY(dotPixels > 50);
  }

 private:
  // Emits aboutToShow without opening the menu, so whatever the Plot does before showing it has
  // run before the action is read.
  QAction* Popup(int command) {
    plot->PopupMenu()->aboutToShow();
    return plot->MenuAction(command);
  }
  QString Status() const { return fixture.frame->Status()->Text(0); }

  // World-file rows: x pixel size, two rotation terms of 0, negative y pixel size, then the
  // top-left pixel's centre half a pixel in from kWest and kNorth, 151.05005 and -33.70005.
  QString WriteTownPlan(const QImage& town) {
    const QString path = fixture.folder->filePath("town.png");
    town.save(path);
    QFile world(fixture.folder->filePath("town.pgw"));
    world.open(QIODevice::WriteOnly);
    world.write(QString::asprintf("%.10f\n0\n0\n%.10f\n%.10f\n%.10f\n", kDegreesPerPixel, -kDegreesPerPixel,
                                  kWest + kDegreesPerPixel / 2, kNorth - kDegreesPerPixel / 2)
                    .toUtf8());
    return path;
  }

  ui::PlotWindow* plot = nullptr;
};

namespace {
RegisterUiTests<PlotExtrasTest> registered;
}

}  // namespace orvane::test

#include "plot_extras_test.moc"
