// Printing through a real print spooler: the listing and the plot are printed from the
// menus of the real frame on the default printer, a virtual PDF printer of a private
// CUPS scheduler (with_print_spooler.sh starts it), and the PDFs that come out are read
// with poppler-utils. The PDFs and pictures of their pages are kept beside the screenshots.

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/frame_menu.h"
#include "data/calibration.h"
#include "data/power_colour.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "map/background_map.h"
#include "map/printed_plot_extras.h"
#include "print/print_listing.h"
#include "sample_survey.h"
#include "spool_checks.h"
#include "ui/print/print_destination.h"
#include "ui/print/print_plot_box.h"
#include "ui/print/qt_print_target.h"
#include "ui/views/plot_background.h"
#include "ui/views/view_drawing.h"
#include "ui_fixture.h"
#include "views/plot_legend.h"
#include "views/view_state.h"

namespace orvane::test {

class PrintSpoolTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    QVERIFY2(qEnvironmentVariableIsSet("ORVANE_SPOOL_OUT"), "run through tests/print/with_print_spooler.sh");
    spoolOut = qEnvironmentVariable("ORVANE_SPOOL_OUT");
  }
  void init() {
    fixture.Begin();
    fixture.StartFrame();
    fixture.frame->StopTimer();
    for (const QString& old : QDir(spoolOut).entryList({"*.pdf"})) QFile::remove(spoolOut + "/" + old);
  }
  void cleanup() {
    ResetBackgroundMap();
    gViews.plot.showLegend = false;
    ui::SharedBackground().Forget();
    fixture.End();
  }

  void listingPagesHeadingAndBreaks() {
    constexpr int kRecords = 300;
    FillSurvey(kRecords);
    SetDataFileName("/surveys/harbour drive.DAT");
    for (int c = 0; c < kCalChannels; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
      std::snprintf(gSurvey.header.calFile[c], kPathSize, "/cal/Site%d.CAL", c + 1);
    }
    WriteSetting("Print Listing", "Lat/Long", "2");
    WriteSetting("Print Listing", "Sign", "1");
    WriteSetting("Print Listing", "Decimal places", "1");

    QString printerText;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          printerText = ControlOf<QLineEdit>(box, 1115)->text();
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintListBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    QCOMPARE(printerText, QStringLiteral("ORVANE-PDF on ") + qEnvironmentVariable("ORVANE_TEST_SPOOLER"));

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "listing");

    // The page breaks the program worked out for this printer.
    ui::PrintDestination destination(QStringLiteral("unused"));
    const ListingPrinterMetrics metrics = ui::QtPrintTarget(nullptr, destination).ListingMetrics();
    const int lines = static_cast<int>(ListingLinesPerPage(metrics.lineHeight, metrics.pageHeight));
    QVERIFY(lines > 16);
    const int firstPage = lines - 16 + 1;  // every heading part: the first record on line 16
    const int laterPage = lines - kFirstPageLine + 1;
    const int pages = 1 + (kRecords - firstPage + laterPage - 1) / laterPage;
    QCOMPARE(PdfPageCount(pdf), pages);

    const QStringList pageTexts = PdfText(pdf).split(QLatin1Char('\f'));
    QVERIFY(pageTexts.size() >= pages);
    const QString first = pageTexts[0];
    for (const char* heading :
         {"ORVANE Listing", "Recording started: ", "Printed: ", "Data filename: harbour drive.DAT",
          "Ch1 cal. filename: Site1.CAL", "Ch4 cal. filename: Site4.CAL", "Records taken: 300"}) {
      QVERIFY2(first.contains(QString::fromUtf8(heading)), heading);
    }
    // Each page's first and last record lines, as words (the TABs become spaces).
    const PrintListingOptions options = ReadPrintListingOptions();
    int record = 0;
    for (int page = 0; page < pages; ++page) {
      const int onPage = std::min(page == 0 ? firstPage : laterPage, kRecords - record);
      const QStringList recordLines = RecordLines(pageTexts[page]);
      QCOMPARE(recordLines.size(), onPage);
      std::string expected;
      PrintListingLine(gSurvey, gCal, record, options, expected);
      QCOMPARE(Words(recordLines.first()), Words(QString::fromStdString(expected)));
      PrintListingLine(gSurvey, gCal, record + onPage - 1, options, expected);
      QCOMPARE(Words(recordLines.last()), Words(QString::fromStdString(expected)));
      record += onPage;
    }
  }

  void plotDotsLandWhereTheScaleSays() {
    PutScaleRecords();
    PrintTypedArea();

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot");
    QCOMPARE(PdfPageCount(pdf), 1);
    constexpr int kDpi = 254;  // ten pixels a millimetre
    const QImage page = FromPrintableCorner(PdfPage(pdf, 1, kDpi));
    QVERIFY(!page.isNull());
    for (const auto& r : kScaleRecords) {
      const QPointF centre = InkCentre(page, QPointF(r.xMm * 10, r.yMm * 10), 60);
      QVERIFY2(centre.x() >= 0, qPrintable(QStringLiteral("no dot near %1, %2 mm").arg(r.xMm).arg(r.yMm)));
      QVERIFY2(std::abs(centre.x() / 10 - r.xMm) <= 0.5 && std::abs(centre.y() / 10 - r.yMm) <= 0.5,
               qPrintable(QStringLiteral("dot of %1, %2 mm found at %3, %4 mm")
                              .arg(r.xMm)
                              .arg(r.yMm)
                              .arg(centre.x() / 10)
                              .arg(centre.y() / 10)));
    }
    QVERIFY2(InkCentre(page, QPointF(1500, 2000), 400).x() < 0, "nothing is printed away from the dots");
  }

  void allChannelsPrintOneAndTwoBelowThePoint() {
    PutScaleRecords();
    const float value[kCalChannels] = {90, 70, 50, 10};  // high, mid, low and no colour
    for (int c = 0; c < kCalChannels; ++c) std::fill_n(gCal[c].lookup, 256, value[c]);
    const float breaks[3] = {80, 60, 40};
    std::copy_n(breaks, 3, gViews.plotStyle.powerBreak);
    gViews.plot.channel = kPlotChannelAll;
    PrintTypedArea();

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot_all_channels");
    const QImage page = FromPrintableCorner(PdfPage(pdf, 1, 254, true));  // ten pixels a millimetre
    // 2 mm squares, the page read downward: channels 1 and 2 below the point, 3 and 4 above.
    const QPoint corner[kCalChannels] = {{-10, 10}, {10, 10}, {-10, -10}, {10, -10}};
    for (const auto& r : kScaleRecords) {
      for (int c = 0; c < kCalChannels; ++c) {
        const QPoint at = QPoint(int(r.xMm * 10), int(r.yMm * 10)) + corner[c];
        QVERIFY2(Near(page.pixelColor(at), ui::ToQColor(gViews.plotStyle.colour[c])),
                 qPrintable(QStringLiteral("channel %1 at %2 mm").arg(c + 1).arg(r.xMm)));
      }
    }
  }

  void aWholeSurveyFitsThePageCentred() {
    FillSurvey(600);
    for (int c = 0; c < kCalChannels; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
    }
    gViews.plot.channel = kPlotChannelAll;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          auto* confirm = ControlOf<QAbstractButton>(box, 1166);
          if (confirm->isChecked()) confirm->click();
          ControlOf<QLineEdit>(box, 1113)->setText("8");
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot_survey");
    const QImage page = PdfPage(pdf, 1, 127);  // five pixels a millimetre
    const QRect ink = InkBounds(page);
    QVERIFY(!ink.isEmpty());
    // Equal scales on a survey wider than tall: the width is filled (to a whole number of
    // milliseconds of arc per tenth of a millimetre: this survey spans only 30 metres) and
    // the height centred.
    const double left = ink.left() / 5.0, right = (page.width() - 1 - ink.right()) / 5.0;
    const double top = ink.top() / 5.0, bottom = (page.height() - 1 - ink.bottom()) / 5.0;
    QVERIFY2(left < 8 && right < 8 && std::abs(left - right) < 1.5,
             qPrintable(QStringLiteral("%1 and %2 mm at the sides").arg(left).arg(right)));
    QVERIFY2(std::abs(top - bottom) < 2,
             qPrintable(QStringLiteral("%1 mm above, %2 below").arg(top).arg(bottom)));
  }

  void plotCarriesItsLegendAndTheMapUnderTheDots() {
    PutScaleRecords();
    QVERIFY(SetBackgroundMap(WriteHalvesMap().toStdString(), true, Owner::Frame));
    PlotShowLegend(true);
    PrintTypedArea();

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot_legend_map");
    QCOMPARE(PdfPageCount(pdf), 1);

    // The legend's texts, as the Plot shows them.
    PlotLegendTexts texts{};
    PlotLegendTextsFor(gViews.plot.channel, gViews.plotStyle.powerBreak, texts);
    const QString printed = PdfText(pdf);
    QVERIFY2(printed.contains(QString::fromUtf8(texts.title)), qPrintable(printed));
    for (const char* line : texts.line) QVERIFY2(printed.contains(QString::fromUtf8(line)), line);

    // Where the core puts the legend on this printer, from the printable area's corner in
    // tenths of a millimetre: a pixel each at 254 dots an inch.
    ui::PrintDestination destination(QStringLiteral("unused"));
    ui::QtPrintTarget measuring(nullptr, destination);
    const PrintablePage printable = destination.Printable();
    const PrintPlotPlan plan{{-33 * 3'600'000, 151 * 3'600'000, -34 * 3'600'000, 152 * 3'600'000},
                             {200, 300, 1200, 1300},
                             false,
                             true,
                             20};
    const float* breaks = gViews.plotStyle.powerBreak;
    const PrintPlotExtras extras = PlanPrintPlotExtras(
        measuring, plan, printable, {gViews.plot.channel, {breaks[0], breaks[1], breaks[2]}});
    QVERIFY(extras.map && extras.legend);
    const QRect box =
        QRect(QPoint(int(extras.legendBox.box.left), int(extras.legendBox.box.top)),
              QPoint(int(extras.legendBox.box.right) - 1, int(extras.legendBox.box.bottom) - 1));

    const QImage page = FromPrintableCorner(PdfPage(pdf, 1, 254, true));
    QVERIFY(!page.isNull());
    page.copy(QRect(100, 200, 1200, 1200))
        .save(QStringLiteral(ORVANE_SCREENSHOT_DIR "/printed/plot_legend_map_detail.png"));
    const QColor dot = ui::ToQColor(gViews.plotStyle.colour[0]);
    // Each dot drawn over the map, and the map's colour of its half beside it.
    for (const auto& r : kScaleRecords) {
      const QPoint centre(int(r.xMm * 10), int(r.yMm * 10)), beside(int(r.xMm * 10) - 30, int(r.yMm * 10));
      QVERIFY2(Near(page.pixelColor(centre), dot),
               qPrintable(QStringLiteral("dot at %1, %2 mm").arg(r.xMm).arg(r.yMm)));
      if (box.adjusted(-10, -10, 10, 10).contains(beside)) continue;
      const QColor want = Washed(r.xMm - 3 < 70 ? kWestHalf : kEastHalf);
      QVERIFY2(Near(page.pixelColor(beside), want),
               qPrintable(QStringLiteral("beside the dot at %1, %2 mm: %3")
                              .arg(r.xMm)
                              .arg(r.yMm)
                              .arg(page.pixelColor(beside).name())));
    }
    // The whole printed degree is the map, west half and east half, but for the dots and the
    // legend; the paper beyond it stays white.
    int mapPoints = 0, rightColour = 0;
    for (int y = 305; y < 1300; y += 50) {
      for (int x = 205; x < 1200; x += 50) {
        if (box.adjusted(-10, -10, 10, 10).contains(x, y) || std::abs(x - 700) < 10) continue;
        bool onDot = false;
        for (const auto& r : kScaleRecords) onDot |= std::hypot(x - r.xMm * 10, y - r.yMm * 10) < 30;
        if (onDot) continue;
        ++mapPoints;
        rightColour += Near(page.pixelColor(x, y), Washed(x < 700 ? kWestHalf : kEastHalf));
      }
    }
    QVERIFY(mapPoints > 300);
    QCOMPARE(rightColour, mapPoints);
    for (const QPoint paper : {QPoint(1500, 2000), QPoint(150, 800), QPoint(700, 1400), QPoint(1300, 800)})
      QVERIFY2(Near(page.pixelColor(paper), Qt::white),
               qPrintable(QStringLiteral("%1, %2").arg(paper.x()).arg(paper.y())));
    // The legend's white box over the map, and its swatches in the dots' colours.
    QVERIFY(Near(page.pixelColor(box.left() + 4, box.bottom() - 4), Qt::white));
    QVERIFY(Near(page.pixelColor(box.right() - 4, box.top() + 4), Qt::white));
    for (int k = 0; k < 4; ++k) {
      const PrintRect& s = extras.legendBox.swatch[k];
      const QPoint middle(int(s.left + s.right) / 2, int(s.top + s.bottom) / 2);
      QVERIFY2(Near(page.pixelColor(middle), ui::ToQColor(gViews.plotStyle.colour[k])),
               qPrintable(QString::number(k)));
    }
    int darkest = 255;
    for (int dx = -3; dx <= 3; ++dx)
      darkest = std::min(darkest, qGray(page.pixel(box.left() + dx, box.center().y())));
    QVERIFY2(darkest < 100, "the legend's box is outlined");
  }

  void printoutsStandAloneWithTitleBlockAndHeadings() {
    PutScaleRecords();
    SetDataFileName("/surveys/harbour drive.DAT");
    std::strcpy(gSurvey.channelName[0], "Mast S\u00fcd");
    PrintTypedArea(true);
    QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no plot came out of the printer");
    KeepPrinted(pdf, "plot_title_block");
    const QString plot = PdfText(pdf);
    // A degree on 100 mm at 33.5 S, as worked out in the core's tests.
    for (const char* text :
         {"Data filename: harbour drive.DAT", "First record: ", "Last record: ", "Channel 1: Mast S\u00fcd",
          "Scale 1:927239 east-west, 1:1111949 north-south", "Top left: ", "Bottom right: ", "20000 m"}) {
      QVERIFY2(plot.contains(QString::fromUtf8(text)), qPrintable(plot));
    }
    QFile::remove(pdf);

    QString label;
    HandleNextModal(
        [&](QWidget* box) {
          auto* headings = ControlOf<QAbstractButton>(box, 1122);
          label = headings->text();
          headings->click();
          ControlOf<QAbstractButton>(box, 1)->click();
        },
        "orvane::ui::PrintListBox");
    MenuAction(fixture.frame, CMD_PRINT_LISTING)->trigger();
    pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no listing came out of the printer");
    KeepPrinted(pdf, "listing_headings");
    const QString listing = PdfText(pdf);
    QCOMPARE(label, QStringLiteral("Headings"));
    for (const char* text :
         {"Data filename: harbour drive.DAT", "Page 1 of 1", "Latitude", "Longitude", "Mast S\u00fcd"}) {
      QVERIFY2(listing.contains(QString::fromUtf8(text)), qPrintable(listing));
    }
  }

  void plotCarriesATileSetAtThePrintedScale() {
    PutScaleRecords();
    // GDAL's tiles of the same map: Web-Mercator tiles placed back on the printed degree.
    const QString tiles = fixture.folder->filePath("halves.mbtiles");
    QProcess gdal;
    gdal.start("gdal_translate", {"-q", "-of", "MBTILES", "-a_srs", "EPSG:4326", WriteHalvesMap(), tiles});
    QVERIFY(gdal.waitForFinished(60000));
    QCOMPARE(gdal.exitCode(), 0);
    QVERIFY(SetBackgroundMap(tiles.toStdString(), true, Owner::Frame));
    QCOMPARE(gBackground.kind, MapKind::Tiles);
    PrintTypedArea();

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot_tiles");
    const QImage page = FromPrintableCorner(PdfPage(pdf, 1, 254, true));
    QVERIFY(!page.isNull());
    page.copy(QRect(100, 200, 1200, 1200))
        .save(QStringLiteral(ORVANE_SCREENSHOT_DIR "/printed/plot_tiles_detail.png"));
    // Away from the dots, the halves' border and the map's edges, where resampling blends.
    int mapPoints = 0, rightColour = 0;
    for (int y = 330; y < 1280; y += 40) {
      for (int x = 230; x < 1180; x += 40) {
        if (std::abs(x - 700) < 30) continue;
        bool onDot = false;
        for (const auto& r : kScaleRecords) onDot |= std::hypot(x - r.xMm * 10, y - r.yMm * 10) < 30;
        if (onDot) continue;
        ++mapPoints;
        rightColour += Near(page.pixelColor(x, y), Washed(x < 700 ? kWestHalf : kEastHalf));
      }
    }
    QVERIFY(mapPoints > 400);
    // Whole lines across the tiles' edges: no seam between them.
    for (int x = 230; x < 1180; ++x) {
      if (std::abs(x - 700) >= 30)
        QVERIFY2(Near(page.pixelColor(x, 1000), Washed(x < 700 ? kWestHalf : kEastHalf)),
                 qPrintable(QString::number(x)));
    }
    for (int y = 330; y < 1280; ++y) {
      QVERIFY2(Near(page.pixelColor(450, y), Washed(kWestHalf)), qPrintable(QString::number(y)));
      QVERIFY2(Near(page.pixelColor(1000, y), Washed(kEastHalf)), qPrintable(QString::number(y)));
    }
    QVERIFY2(rightColour >= mapPoints * 98 / 100,
             qPrintable(QStringLiteral("%1 of %2").arg(rightColour).arg(mapPoints)));
    for (const QPoint paper : {QPoint(150, 800), QPoint(700, 1400), QPoint(1300, 800), QPoint(700, 250)})
      QVERIFY2(Near(page.pixelColor(paper), Qt::white),
               qPrintable(QStringLiteral("%1, %2").arg(paper.x()).arg(paper.y())));
  }

 private:
  // The map of the printed degree: its west half brown, its east half green-blue.
  static constexpr QColor kWestHalf{200, 120, 40}, kEastHalf{40, 160, 120};

  // The colour the Plot draws a map pixel in, washed towards white.
  static QColor Washed(QColor c) {
    return QColor((c.red() + 255) / 2, (c.green() + 255) / 2, (c.blue() + 255) / 2);
  }
  // Within what a PDF's way through the spooler and the renderer does to a colour.
  static bool Near(QColor got, QColor want) {
    return std::abs(got.red() - want.red()) <= 16 && std::abs(got.green() - want.green()) <= 16 &&
           std::abs(got.blue() - want.blue()) <= 16;
  }

  // A page read back at 254 dots an inch, its pixels counted from the printable area's
  // corner, as a typed page rectangle is.
  static QImage FromPrintableCorner(const QImage& paper) {
    const PrintablePage printable = ui::PrintDestination(QStringLiteral("unused")).Printable();
    return paper.copy(QRect(QPoint(printable.offsetLeft, printable.offsetTop), paper.size()));
  }

  QString WriteHalvesMap() {
    QImage halves(400, 400, QImage::Format_RGB32);
    halves.fill(kEastHalf);
    QPainter(&halves).fillRect(0, 0, 200, 400, kWestHalf);
    const QString image = fixture.folder->filePath("halves.png");
    halves.save(image);
    QFile world(fixture.folder->filePath("halves.pgw"));
    world.open(QIODevice::WriteOnly);
    world.write("0.0025\n0\n0\n-0.0025\n151.00125\n-33.00125\n");
    return image;
  }

  // Four records of channel 1 reading high (blue dots), on a map of one degree a side
  // printed 100 mm a side from (20, 30) mm: 1 mm is 36 seconds of arc.
  struct ScaleRecord {
    int32_t latitude, longitude;
    double xMm, yMm;
  };
  static constexpr ScaleRecord kScaleRecords[] = {
      {-33 * 3'600'000 - 1'800'000, 151 * 3'600'000 + 1'800'000, 70, 80},
      {-33 * 3'600'000 - 900'000, 151 * 3'600'000 + 2'700'000, 95, 55},
      {-34 * 3'600'000 + 360'000, 151 * 3'600'000 + 360'000, 30, 120},
      {-33 * 3'600'000 - 36'000 * 37, 151 * 3'600'000 + 36'000 * 13, 33, 67}};

  static void PutScaleRecords() {
    RecordStore& store = gSurvey.records;
    for (int i = 0; i < 4; ++i) {
      store.latitude[i] = kScaleRecords[i].latitude;
      store.longitude[i] = kScaleRecords[i].longitude;
      for (int c = 0; c < 4; ++c) store.reading[c][i] = 255;
      store.flags[i] = REC_GPS_FIX;
      store.time[i] = 1'700'000'000u + i;
    }
    store.count = 4;
    for (int c = 0; c < kCalChannels; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
    }
    gViews.plot.channel = 0;
  }

  // File > Print > Plot of the degree 33 to 34 S, 151 to 152 E on (20, 30) to (120, 130)
  // mm, dots 2 mm a side.
  void PrintTypedArea(bool titleBlock = false) {
    bool handled = false;
    HandleNextModal(
        [&](QWidget* box) {
          CancelOnReturn cancel(static_cast<QDialog*>(box));
          ControlOf<QAbstractButton>(box, 1157)->click();
          const std::pair<int, const char*> texts[] = {{1159, "33 S"},  {1158, "151 E"}, {1161, "34 S"},
                                                       {1160, "152 E"}, {1163, "20"},    {1162, "30"},
                                                       {1165, "120"},   {1164, "130"},   {1113, "20"}};
          for (const auto& [id, text] : texts)
            ControlOf<QLineEdit>(box, id)->setText(QString::fromUtf8(text));
          auto* confirm = ControlOf<QAbstractButton>(box, 1166);
          if (confirm->isChecked()) confirm->click();
          if (titleBlock) {
            auto* check = ControlOf<QAbstractButton>(box, 1168);
            QCOMPARE(check->text(), QStringLiteral("Title block"));
            check->click();
          }
          ControlOf<QAbstractButton>(box, 1)->click();
          handled = !box->isVisible();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    QVERIFY(handled);
  }

  UiFixture fixture;
  QString spoolOut;
};

}  // namespace orvane::test

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  orvane::test::PrintSpoolTest tests;
  return QTest::qExec(&tests, argc, argv);
}

#include "print_spool_test.moc"
