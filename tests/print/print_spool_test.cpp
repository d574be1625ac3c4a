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
#include <QProcess>
#include <QRegularExpression>
#include <QTest>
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
#include "print/print_listing.h"
#include "sample_survey.h"
#include "spool_checks.h"
#include "ui/print/print_destination.h"
#include "ui/print/qt_print_target.h"
#include "ui_fixture.h"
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
  void cleanup() { fixture.End(); }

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
      PrintListingLine(record, options, expected);
      QCOMPARE(Words(recordLines.first()), Words(QString::fromStdString(expected)));
      PrintListingLine(record + onPage - 1, options, expected);
      QCOMPARE(Words(recordLines.last()), Words(QString::fromStdString(expected)));
      record += onPage;
    }
  }

  void plotDotsLandWhereTheScaleSays() {
    // Four records of channel 1 reading high (blue dots), on a map of one degree a side
    // printed 100 mm a side from (20, 30) mm: 1 mm is 36 seconds of arc.
    const struct {
      int32_t latitude, longitude;
      double xMm, yMm;
    } records[] = {{-33 * 3'600'000 - 1'800'000, 151 * 3'600'000 + 1'800'000, 70, 80},
                   {-33 * 3'600'000 - 900'000, 151 * 3'600'000 + 2'700'000, 95, 55},
                   {-34 * 3'600'000 + 360'000, 151 * 3'600'000 + 360'000, 30, 120},
                   {-33 * 3'600'000 - 36'000 * 37, 151 * 3'600'000 + 36'000 * 13, 33, 67}};
    RecordStore& store = gSurvey.records;
    for (int i = 0; i < 4; ++i) {
      store.latitude[i] = records[i].latitude;
      store.longitude[i] = records[i].longitude;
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
          ControlOf<QAbstractButton>(box, 1)->click();
          handled = !box->isVisible();
        },
        "orvane::ui::PrintPlotBox");
    MenuAction(fixture.frame, CMD_PRINT_PLOT)->trigger();
    QVERIFY(handled);

    const QString pdf = WaitForPrintedPdf(spoolOut);
    QVERIFY2(!pdf.isEmpty(), "no PDF came out of the printer");
    KeepPrinted(pdf, "plot");
    QCOMPARE(PdfPageCount(pdf), 1);
    constexpr int kDpi = 254;  // ten pixels a millimetre
    const QImage page = PdfPage(pdf, 1, kDpi);
    QVERIFY(!page.isNull());
    for (const auto& r : records) {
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

 private:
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
