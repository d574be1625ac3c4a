// Channel names beyond ASCII in every window, dialog and print-out that shows them: each
// shows the letters the exports write, whether the survey holds a name in UTF-8 (as Record
// Settings stores it) or in the Windows-1252 code page of a file written elsewhere; and
// Record Settings stores no more than a name's 31 bytes hold, nor changes a name left alone.

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QTest>
#include <cstdio>
#include <functional>

#include "data/survey.h"
#include "dialog_controls.h"
#include "sample_survey.h"
#include "ui/app/rec_settings_box.h"
#include "ui/exports/export_box.h"
#include "ui/print/print_destination.h"
#include "ui/print/qt_print_target.h"
#include "ui/views/listing_window.h"
#include "ui/views/plot_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "view_test_helpers.h"
#include "views/plot_legend.h"
#include "views/plot_view.h"
#include "views/view_state.h"

namespace orvane::test {
namespace {

struct Name {
  const char* legend;
  const char* stored;  // this source file is UTF-8
  const char* shown;
};
const Name kNames[kChannels] = {
    {"UTF-8 as Record Settings stores it", "dBµV Süd", "dBµV Süd"},
    {"31 bytes, the whole field", "Süd – Straßenmast 9 Ost €", "Süd – Straßenmast 9 Ost €"},
    {"Windows-1252 from a file written elsewhere", "Caf\xE9 \x80 Nord", "Café € Nord"},
    {"UTF-8 cut inside a letter by another program", "Mühle \xC3", "Mühle Ã"},
};

// The plot's legend of each channel printed on a page of its own, as a PDF reader reads it.
QStringList PrintedLegends() {
  ui::PrintDestination destination(QStringLiteral("Names"));
  ui::QtPrintTarget target(nullptr, destination);
  if (!target.StartDocument("names")) return {};
  for (int c = 0; c < kChannels; ++c) {
    target.StartPage();
    PlotLegendTexts texts{};
    PlotLegendTextsFor(c, gViews.plotStyle.powerBreak, texts);
    PrintLegend legend{};
    legend.box = {100, 100, 1900, 800};
    legend.textLeft = 250;
    for (int r = 0; r < kPrintLegendRows; ++r) {
      legend.rowTop[r] = 120 + 120 * r;
      legend.row[r] = r == 0 ? texts.title : texts.line[r - 1];
      if (r > 0) legend.swatch[r - 1] = {120, legend.rowTop[r], 220, legend.rowTop[r] + 100};
    }
    target.DrawLegend(legend);
  }
  if (!target.EndDocument()) return {};
  QProcess text;
  text.start("pdftotext", {destination.PdfPath(), "-"});
  if (!text.waitForFinished(60000)) return {};
  return QString::fromUtf8(text.readAllStandardOutput()).split(QLatin1Char('\f'));
}

}  // namespace

class ChannelNamesTest : public FrameTest {
  Q_OBJECT

 protected:
  void SetUp() override {
    FillSurvey(130);
    for (int c = 0; c < kChannels; ++c)
      std::snprintf(gSurvey.channelName[c], kChannelNameSize, "%s", kNames[c].stored);
  }
  void TearDown() override {
    gSurvey.records.count = 0;
    gViews.plot.showLegend = false;
  }

 private slots:
  void everyPlaceShowsTheNamesAsTheExportsWriteThem() {
    auto* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    QVERIFY(listing);
    auto* plot = ViewSized<ui::PlotWindow>(fixture.frame, View::Plot, QSize(640, 480));
    plot->ViewCommand(kPlotZoomAutoCommand);
    gViews.plot.showLegend = true;
    const QStringList printed = PrintedLegends();
    QCOMPARE(printed.size(), kChannels + 1);  // a page break after each page

    struct Place {
      const char* legend;
      std::function<QString(int channel)> shows;
    };
    const Place places[] = {
        {"Listing column titles", [&](int) { return DrawnTexts(listing->viewport()); }},
        {"Plot legend",
         [&](int c) {
           gViews.plot.channel = c;
           return DrawnTexts(plot->viewport());
         }},
        {"printed plot legend", [&](int c) { return printed.value(c); }},
        {"Export's colour channels",
         [&](int c) {
           ui::ExportBox box(fixture.frame);
           return ControlOf<QComboBox>(&box, 1305)->itemText(c);
         }},
        {"Record Settings' labels",
         [&](int c) {
           ui::RecSettingsBox box(fixture.frame);
           return ControlOf<QLineEdit>(&box, 1209 + c)->text();
         }},
    };
    for (const Place& place : places) {
      for (int c = 0; c < kChannels; ++c) {
        const QString shows = place.shows(c);
        QVERIFY2(shows.contains(QString::fromUtf8(kNames[c].shown)),
                 qPrintable(QStringLiteral("%1, %2: %3").arg(place.legend, kNames[c].legend, shows)));
      }
    }
  }

  void recordSettingsKeepsWhatItShowsAndTakesWhatFits() {
    HandleNext<ui::RecSettingsBox>([](ui::RecSettingsBox* box) {
      CancelOnReturn cancel(box);
      auto* typed = ControlOf<QLineEdit>(box, 1209);
      typed->clear();
      TypeKeys(typed, QString(29, 'a') + QString::fromUtf8("üü"));
      QCOMPARE(typed->text(), QString(29, 'a') + QString::fromUtf8("ü"));
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    MenuAction(fixture.frame, 40074)->trigger();
    QCOMPARE(QByteArray(gSurvey.channelName[0]), QByteArray(29, 'a') + "\xC3\xBC");
    for (int c = 1; c < kChannels; ++c)
      QCOMPARE(QByteArray(gSurvey.channelName[c]), QByteArray(kNames[c].stored));
  }
};

namespace {
RegisterUiTests<ChannelNamesTest> registered;
}  // namespace

}  // namespace orvane::test

#include "channel_names_test.moc"
