// File > Export...: the dialog opens from its menu entry with the remembered choices, a
// format changes the file's extension and whether a colour channel can be chosen, and OK
// writes the file.

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "data/calibration.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "sample_survey.h"
#include "ui/exports/export_box.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

class ExportBoxTest : public FrameTest {
  Q_OBJECT

 protected:
  // 130 records and a name for channel 0, so the combo's first entry and the record counts in the
  // file and status text are known.
  void SetUp() override {
    FillSurvey(130);
    std::strcpy(gSurvey.channelName[0], "North mast");
  }

 private slots:
  void kmlColouredByTheBestChannelIsWritten() {
    const QString data = fixture.folder->filePath("RUN1.DAT");
    // The export proposes its file name from this data path, e.g. RUN1.DAT becomes RUN1.geojson or
    // RUN1.kml.
    SetDataFileName(data.toUtf8().constData());
    bool handled = false;
    HandleNext<ui::ExportBox>([&](ui::ExportBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Export"));
      // At opening 1301 is checked and the proposal ends in .geojson, while the colour channel
      // stays disabled.
      QVERIFY(ControlOf<QRadioButton>(box, 1301)->isChecked());
      QCOMPARE(ControlOf<QRadioButton>(box, 1302)->text(), QString("KML"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1306)->text(), fixture.folder->filePath("RUN1.geojson"));
      auto* channel = ControlOf<QComboBox>(box, 1305);
      QVERIFY(!channel->isEnabled());
      // Four channel entries plus "Best of the four" at index 4, the one chosen below.
      QCOMPARE(channel->count(), 5);
      QCOMPARE(channel->itemText(0), QString("North mast"));
      QCOMPARE(channel->itemText(4), QString("Best of the four"));

      // Choosing KML enables the channel combo and swaps the file extension in the name field.
      ControlOf<QRadioButton>(box, 1302)->click();
      QVERIFY(channel->isEnabled());
      QCOMPARE(ControlOf<QLineEdit>(box, 1306)->text(), fixture.folder->filePath("RUN1.kml"));
      channel->setCurrentIndex(4);
      SaveScreenshot(box, "ExportBox.png");
      // Id 1 is the OK button; the box has to close after writing.
      ControlOf<QAbstractButton>(box, 1)->click();
      QVERIFY(!box->isVisible());
    });
    // The handler runs during this trigger, so handled is already true when the trigger returns.
    MenuAction(fixture.frame, 40201)->trigger();
    QVERIFY(handled);
    QFile kml(fixture.folder->filePath("RUN1.kml"));
    QVERIFY(kml.open(QIODevice::ReadOnly));
    const QByteArray text = kml.readAll();
    QVERIFY(text.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kml"));
    // One placemark for each record and one for each tag.
    QCOMPARE(text.count("<Placemark>"), 130 + gSurvey.tags.count);
    // The stored format and channel values are checked as they stand; they are not the radio or
    // combo indices.
    QCOMPARE(UiFixture::Setting("Export", "Format"), QString("2"));
    QCOMPARE(UiFixture::Setting("Export", "Colour channel"), QString("6"));
    QCOMPARE(fixture.frame->Status()->Text(0), QString("130 records exported to 'RUN1.kml'"));
  }

  // GeoPackage also enables the channel combo and writes a .qml style file beside the archive.
  void geoPackageWithItsStyleIsWritten() {
    SetDataFileName(fixture.folder->filePath("RUN1.DAT").toUtf8().constData());
    HandleNext<ui::ExportBox>([&](ui::ExportBox* box) {
      CancelOnReturn cancel(box);
      auto* radio = ControlOf<QRadioButton>(box, 1308);
      QCOMPARE(radio->text(), QString("GeoPackage"));
      radio->click();
      QVERIFY(ControlOf<QComboBox>(box, 1305)->isEnabled());
      QCOMPARE(ControlOf<QLineEdit>(box, 1306)->text(), fixture.folder->filePath("RUN1.gpkg"));
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    MenuAction(fixture.frame, 40201)->trigger();
    QFile archive(fixture.folder->filePath("RUN1.gpkg"));
    QVERIFY(archive.open(QIODevice::ReadOnly));
    // A GeoPackage is an SQLite database, so the file must begin with SQLite's header text.
    QVERIFY(archive.read(16).startsWith("SQLite format 3"));
    QVERIFY(QFile::exists(fixture.folder->filePath("RUN1.qml")));
    QCOMPARE(UiFixture::Setting("Export", "Format"), QString("5"));
    QCOMPARE(fixture.frame->Status()->Text(0), QString("130 records exported to 'RUN1.gpkg'"));
  }

};

namespace {
RegisterUiTests<ExportBoxTest> registered;
}  // namespace

}  // namespace orvane::test

#include "export_box_test.moc"
