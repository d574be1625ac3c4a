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
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/frame_menu.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "print/print_listing.h"
#include "sample_survey.h"
#include "spool_checks.h"
#include "ui/print/print_destination.h"
#include "ui/print/qt_print_target.h"
#include "ui_fixture.h"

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
