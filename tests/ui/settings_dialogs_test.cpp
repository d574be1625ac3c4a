// What the program's dialogs share: each opens in the middle of the screen, Cancel, Escape
// and the close box leave everything as it was whatever was changed in the dialog, each
// control carries its words, and Help opens the user guide.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <cstring>

#include "app/recording_engine.h"
#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "ui/views/listing_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"
#include "views/view_state.h"

namespace orvane::test {
namespace {

// The three ways of leaving a dialog without OK.
enum class Closing { CancelButton, Escape, CloseBox };

// Changes every control of the dialog: new text in each edit, each check box and the
// last radio button of each set flipped, another entry in each list.
void ChangeEverything(QWidget* box) {
  // "77" goes into every edit, even where its range would refuse it, since OK is never pressed.
  for (QLineEdit* edit : box->findChildren<QLineEdit*>()) edit->setText("77");
  for (QCheckBox* check : box->findChildren<QCheckBox*>()) check->click();
  for (QRadioButton* radio : box->findChildren<QRadioButton*>()) {
    if (!radio->isChecked()) radio->click();
  }
  // Moves each list to its last entry; an empty list gets index -1, which clears its selection.
  for (QComboBox* list : box->findChildren<QComboBox*>()) list->setCurrentIndex(list->count() - 1);
}

// The raw settings file. A file that cannot be opened reads as empty, so a file absent both before
// and after compares equal.
QByteArray SettingsBytes() {
  QFile file(QFile::decodeName(gPaths.settingsFile.c_str()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

class SettingsDialogsTest : public FrameTest {
  Q_OBJECT

 private slots:
  void leavingWithoutOkChangesNothing_data() {
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<int>("closing");
    const struct {
      int command;
      const char* dialog;
    } dialogs[] = {{40074, "RecSettingsBox"}, {40085, "ManRecBox"},  {40079, "PrefBox"},
                   {40068, "DisplayBox"},     {40057, "PortsBox"},   {40058, "GpsBox"},
                   {40087, "GpsDiffBox"},     {40086, "AR3000aBox"}, {40062, "VsxBox"}};
    const struct {
      Closing closing;
      const char* name;
    } ways[] = {
        {Closing::CancelButton, "Cancel"}, {Closing::Escape, "Escape"}, {Closing::CloseBox, "close box"}};
    // One row for each dialog and each way of leaving, named "dialog, way".
    for (const auto& d : dialogs) {
      for (const auto& w : ways) {
        // The GPS dialog has Done in place of OK and Cancel: its Set buttons do the storing.
        if (d.command == 40058 && w.closing == Closing::CancelButton) continue;
        QTest::addRow("%s, %s", d.dialog, w.name) << d.command << QString(d.dialog) << int(w.closing);
      }
    }
  }
  // Takes a snapshot of the settings file, state word, display format, recording settings, labels
  // and Listing font, then changes every control and leaves. Everything must be unchanged, no
  // record may have been stored, and the Listing must not have repainted.
  void leavingWithoutOkChangesNothing() {
    QFETCH(int, command);
    QFETCH(QString, dialog);
    QFETCH(int, closing);
    // Written before the snapshot, so it is part of the state that must survive.
    WriteSetting("Listing", "FontName", "No Such Font Family");  // so that a list would have to choose
    const QByteArray settings = SettingsBytes();
    const uint32_t state = gStateWord.load();
    const DisplayFormat format = gViews.format;
    const RecordingSettings recording = gRecording.settings;
    char labels[kChannels][kChannelNameSize];
    std::memcpy(labels, gSurvey.channelName, sizeof labels);
    auto* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    QVERIFY(listing);
    const QFont font = listing->font();
    DeliverPostedEvents();  // the paints of the start are over
    // Counting starts only after the start-up paints, so any paint counted is one the dialog
    // caused.
    auto* paints = new PaintCounter(listing->viewport());

    bool handled = false;
    HandleNextModal(
        [&](QWidget* widget) {
          auto* box = static_cast<QDialog*>(widget);
          CancelOnReturn cancel(box);
          handled = true;
          QCOMPARE(box->objectName(), dialog);
          ChangeEverything(box);
          switch (static_cast<Closing>(closing)) {
            case Closing::CancelButton:
              ControlOf<QAbstractButton>(box, 2)->click();
              break;
            case Closing::Escape:
              QTest::keyClick(box, Qt::Key_Escape);
              break;
            case Closing::CloseBox:
              box->close();
              break;
          }
          // Each way of leaving must close the box.
          QVERIFY(!box->isVisible());
        },
        "QDialog");
    MenuAction(fixture.frame, command)->trigger();
    QVERIFY(handled);
    DeliverPostedEvents();  // and with them any repaint a change would have asked for
    QCOMPARE(SettingsBytes(), settings);
    QCOMPARE(gStateWord.load(), state);
    QCOMPARE(gViews.format.latLong, format.latLong);
    QCOMPARE(gViews.format.sign, format.sign);
    QCOMPARE(gViews.format.decimalPlaces, format.decimalPlaces);
    QCOMPARE(gRecording.settings.intervalSeconds, recording.intervalSeconds);
    QCOMPARE(gRecording.settings.intervalMeters, recording.intervalMeters);
    QCOMPARE(gRecording.settings.autosaveMinutes, recording.autosaveMinutes);
    QVERIFY(std::memcmp(labels, gSurvey.channelName, sizeof labels) == 0);
    // A ManRecBox OK would have stored a record, so the count must stay 0.
    QCOMPARE(gSurvey.records.count, 0);
    QCOMPARE(paints->Paints(), 0);
    QCOMPARE(listing->font(), font);
  }

  void eachControlCarriesItsText_data() {
    QTest::addColumn<int>("command");
    // A button is found by its id as object name; a caption is matched against label texts and
    // group titles.
    QTest::addColumn<QStringList>("texts");  // "id=text" for a button, the text alone for a caption
    QTest::newRow("RecSettingsBox") << 40074
                                    << QStringList{"1195=Time",
                                                   "1196=Distance",
                                                   "1111=Enable",
                                                   "1153=Average last 3 readings in interval",
                                                   "Second(s)",
                                                   "Meters",
                                                   "Autosave",
                                                   "Minute(s)",
                                                   "Channel labels",
                                                   "Ch 1",
                                                   "Ch 2",
                                                   "Ch 3",
                                                   "Ch 4"};
    QTest::newRow("ManRecBox") << 40085
                               << QStringList{
                                      "Latitude (Y axis)", "Longitude (X axis)", "Ch1", "Ch2", "Ch3", "Ch4"};
    QTest::newRow("PrefBox") << 40079
                             << QStringList{"1126=Show full path in filename",
                                            "1127=Load original calibration files on data file open",
                                            "1128=Check parameters on data file save",
                                            "1129=Show current position in plot window",
                                            "Listing",
                                            "Plot",
                                            "Chart"};
    QTest::newRow("DisplayBox") << 40068 << QStringList{"1088=Deg",         "1089=Deg Min",
                                                        "1090=Deg Min Sec", "1105=Milliseconds",
                                                        "1091=North/South", "1092=+/-",
                                                        "1093=0",           "1094=0.0",
                                                        "1096=0.000",       "1100=Raw",
                                                        "Lat/Long",         "Reading"};
    QTest::newRow("PortsBox") << 40057
                              << QStringList{"1=OK", "2=Cancel", "1028=&Help", "PC Port",
                                             "1005=Reopen a port that comes back"};
    QTest::newRow("GpsBox") << 40058 << QStringList{"1132=Set",       "1136=Set",        "1143=Set",
                                                    "1144=Set",       "1=Done",          "1028=&Help",
                                                    "1146=Initalise", "1151=Self test",  "1145=Reset",
                                                    "1147=North",     "1148=South",      "1149=East",
                                                    "1150=West",      "Set Time",        "Set Date",
                                                    "Set Position",   "Local UTC offset"};
    QTest::newRow("GpsDiffBox") << 40087 << QStringList{"1187=Enable GPS Differential Mode", "Baud rate"};
    QTest::newRow("AR3000aBox") << 40086
                                << QStringList{"1173=Enable AR3000A scan mode",
                                               "1182=ATT On",
                                               "1185=ATT On",
                                               "Frequency (MHz)",
                                               "Mode",
                                               "Channel 1",
                                               "Channel 4",
                                               "Baud rate"};
    QTest::newRow("VsxBox") << 40062 << QStringList{"1066=Enable VSX3300 mode",    "1064=Increment channel",
                                                    "1065=Set inital channel now", "Initial channel",
                                                    "Number of channels",          "VSX3300 channel"};
  }
  void eachControlCarriesItsText() {
    QFETCH(int, command);
    QFETCH(QStringList, texts);
    QStringList missing;
    HandleNextModal(
        [&](QWidget* box) {
          QStringList captions;
          for (QLabel* label : box->findChildren<QLabel*>()) captions << label->text();
          for (QGroupBox* group : box->findChildren<QGroupBox*>()) captions << group->title();
          for (const QString& text : texts) {
            const qsizetype equals = text.indexOf('=');
            // indexOf gives -1 when there is no "=", and 0 for a leading one; both cases are
            // treated as captions.
            if (equals > 0) {
              auto* button = box->findChild<QAbstractButton*>(text.left(equals));
              if (!button || button->text() != text.mid(equals + 1)) missing << text;
            } else if (!captions.contains(text)) {
              missing << text;
            }
          }
          // Rejected after collecting, so the dialog stores nothing and the trigger returns.
          static_cast<QDialog*>(box)->reject();
        },
        "QDialog");
    MenuAction(fixture.frame, command)->trigger();
    // An empty list means every text was found; otherwise the compare prints the missing ones.
    QCOMPARE(missing, QStringList());
  }

  void eachDialogOpensCentredAndHelpOpensTheGuide_data() {
    QTest::addColumn<int>("command");
    QTest::newRow("RecSettingsBox") << 40074;
    QTest::newRow("ManRecBox") << 40085;
    QTest::newRow("PrefBox") << 40079;
    QTest::newRow("DisplayBox") << 40068;
    QTest::newRow("PortsBox") << 40057;
    QTest::newRow("GpsDiffBox") << 40087;
    QTest::newRow("AR3000aBox") << 40086;
    // No GpsBox row: it has Done in place of OK and Cancel, which this test checks.
    QTest::newRow("VsxBox") << 40062;
  }
  // Each dialog must open with its frame centred on the primary screen. Help must leave "View
  // help" in the status bar, keep the dialog open, and open exactly one document ending in
  // ORVANE_v2.pdf.
  void eachDialogOpensCentredAndHelpOpensTheGuide() {
    QFETCH(int, command);
    DocumentCatcher documents;
    QRect placed;
    bool openAfterHelp = false;
    QString status;
    HandleNextModal(
        [&](QWidget* widget) {
          auto* box = static_cast<QDialog*>(widget);
          CancelOnReturn cancel(box);
          // The frame geometry, window frame included, is taken as soon as the dialog appears.
          placed = box->frameGeometry();
          ControlOf<QAbstractButton>(box, 1028)->click();
          status = fixture.frame->Status()->Text(0);
          openAfterHelp = box->isVisible();
          QCOMPARE(ControlOf<QAbstractButton>(box, 1028)->text(), QString("&Help"));
          QCOMPARE(ControlOf<QAbstractButton>(box, 1)->text(), QString("OK"));
          QCOMPARE(ControlOf<QAbstractButton>(box, 2)->text(), QString("Cancel"));
        },
        "QDialog");
    MenuAction(fixture.frame, command)->trigger();
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    QVERIFY(!placed.isEmpty());
    // A one-pixel tolerance allows for halving odd sizes.
    QVERIFY(qAbs(placed.center().x() - screen.center().x()) <= 1);
    QVERIFY(qAbs(placed.center().y() - screen.center().y()) <= 1);
    QCOMPARE(status, QString("View help"));
    QVERIFY(openAfterHelp);
    QCOMPARE(documents.Opened().size(), 1);
    QVERIFY(documents.Opened()[0].endsWith("/ORVANE_v2.pdf"));
  }
};

namespace {
// Registers the class with the UI test runner.
RegisterUiTests<SettingsDialogsTest> registered;
}

}  // namespace orvane::test

#include "settings_dialogs_test.moc"
