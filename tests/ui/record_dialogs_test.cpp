// Record > Settings... and Record > Take a Manual Reading...: each opens from its menu entry
// with the values in force, OK stores what was typed, and a refused OK leaves the dialog
// open behind its message.

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "app/recording_engine.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/gps_status.h"
#include "data/survey.h"
#include "dialog_controls.h"
#include "ui/app/man_rec_box.h"
#include "ui/app/rec_settings_box.h"
#include "ui/views/listing_window.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {

class RecordDialogsTest : public FrameTest {
  Q_OBJECT

 private slots:
  // Checks that the box shows the settings, state and channel labels in force. It then changes
  // them and presses OK; the six General settings, the labels, the interval and the distance flag
  // must follow. The Listing must also repaint with the new labels.
  void recordSettingsShowsAndStoresTheSettings() {
    gRecording.settings = {12, 750, 6371, 30};
    SetState(STATE_AUTOSAVE);
    std::strcpy(gSurvey.channelName[1], "Vertical");
    auto* listing = fixture.frame->FindView<ui::ListingWindow>(View::Listing);
    QVERIFY(listing);
    auto* paints = new PaintCounter(listing->viewport());
    int paintsBefore = 0;
    bool handled = false;
    HandleNext<ui::RecSettingsBox>([&](ui::RecSettingsBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      SaveScreenshot(box, "RecSettingsBox.png");
      QCOMPARE(box->objectName(), QString("RecSettingsBox"));
      QCOMPARE(box->windowTitle(), QString("ORVANE - Record settings"));
      QVERIFY(ControlOf<QRadioButton>(box, 1195)->isChecked());
      QVERIFY(!ControlOf<QRadioButton>(box, 1196)->isChecked());
      QCOMPARE(ControlOf<QLineEdit>(box, 1109)->text(), QString("12"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1112)->text(), QString("750"));
      QVERIFY(ControlOf<QCheckBox>(box, 1111)->isChecked());
      QCOMPARE(ControlOf<QLineEdit>(box, 1110)->text(), QString("30"));
      QVERIFY(!ControlOf<QCheckBox>(box, 1153)->isChecked());
      QCOMPARE(ControlOf<QLineEdit>(box, 1209)->text(), QString("Ch 1"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1210)->text(), QString("Vertical"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1209)->maxLength(), 31);

      ControlOf<QRadioButton>(box, 1196)->click();
      // The 0 typed here is stored as 1, both in the setting and in gRecording.
      ControlOf<QLineEdit>(box, 1109)->setText("0");
      ControlOf<QLineEdit>(box, 1112)->setText("250");
      ControlOf<QCheckBox>(box, 1111)->click();
      // Clicking 1153 checks it, which stores Averaging as 1.
      ControlOf<QCheckBox>(box, 1153)->click();
      ControlOf<QLineEdit>(box, 1212)->setText("Horizontal");
      // Taken just before OK, so only repaints caused by OK count.
      paintsBefore = paints->Paints();
      ControlOf<QAbstractButton>(box, 1)->click();
      QVERIFY(!box->isVisible());
    });
    Trigger(40074);
    QVERIFY(handled);
    // Waits for the repaint, which may arrive through the event loop after the dialog closes.
    QTRY_VERIFY(paints->Paints() > paintsBefore);  // the Listing shows the new labels
    QCOMPARE(Status(), QString("Configure record settings"));
    const QStringList written = {UiFixture::Setting("General", "Record Interval in Meters"),
                                 UiFixture::Setting("General", "Record Interval Seconds"),
                                 UiFixture::Setting("General", "Record Interval Meters"),
                                 UiFixture::Setting("General", "Autosave Enable"),
                                 UiFixture::Setting("General", "Autosave Interval"),
                                 UiFixture::Setting("General", "Averaging")};
    // In order: in meters, seconds, meters, autosave enable, autosave interval, averaging.
    // Autosave reads 0 because clicking 1111 unchecked it.
    QCOMPARE(written.join(' '), QString("1 1 250 0 30 1"));
    // The edit 1212 holds the label of channel index 3, following 1209 for index 0 and 1210 for
    // index 1.
    QCOMPARE(gSurvey.channelName[3], "Horizontal");
    QCOMPARE(gRecording.settings.intervalSeconds, 1);
    QVERIFY(TestState(STATE_DISTANCE_INTERVAL));
  }

  // With VSX mode on, choosing Distance and pressing OK is refused with a warning over the box. A
  // time interval of 86401 is refused as out of range, and Cancel then leaves. The distance flag
  // must stay clear.
  void recordSettingsRefusalKeepsTheDialogOpen() {
    SetState(STATE_VSX_MODE);
    std::shared_ptr<SeenBox> seen;
    bool stillOpen = false;
    HandleNext<ui::RecSettingsBox>([&](ui::RecSettingsBox* box) {
      CancelOnReturn cancel(box);
      ControlOf<QRadioButton>(box, 1196)->click();
      seen = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      stillOpen = box->isVisible();
      QCOMPARE(seen->parent, static_cast<QWidget*>(box));
      // One above the 86400 upper bound in the message.
      ControlOf<QLineEdit>(box, 1109)->setText("86401");
      ControlOf<QRadioButton>(box, 1195)->click();
      auto range = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      QCOMPARE(range->text, QString("Invalid record interval\n(Range 1 - 86400 seconds)"));
      QVERIFY(box->isVisible());
      ControlOf<QAbstractButton>(box, 2)->click();
    });
    Trigger(40074);
    QVERIFY(seen && seen->seen);
    QCOMPARE(seen->title, QString("ORVANE"));
    QCOMPARE(seen->text, QString("A distance recording interval and VSX mode are incompatible.\n"
                                 "Use one or the other, but not both at once."));
    QCOMPARE(seen->icon, QMessageBox::Warning);
    QVERIFY(stillOpen);
    QCOMPARE(UiFixture::Setting("General", "Record Interval in Meters"), QString("-"));
    QVERIFY(!TestState(STATE_DISTANCE_INTERVAL));
  }

  void manualReadingStoresWhatWasTyped() {
    {
      std::lock_guard guard(gReading.lock);
      // The brace scope releases the lock before the dialog is opened.
      gReading.current = {-121927680, 545570000, {112, 97, 0, 5}, 3, GPS_FIXES, 10};
    }
    SetState(STATE_RECORDING);  // the entry stays available while recording
    bool handled = false;
    HandleNext<ui::ManRecBox>([&](ui::ManRecBox* box) {
      CancelOnReturn cancel(box);
      handled = true;
      SaveScreenshot(box, "ManRecBox.png");
      QCOMPARE(box->windowTitle(), QString("Take Manual Reading"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1171)->text(), QString("-121927680"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1170)->text(), QString("545570000"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1172)->text(), QString("112"));
      QCOMPARE(ControlOf<QLineEdit>(box, 1175)->text(), QString("5"));
      for (int id : {1170, 1171, 1172, 1173, 1174, 1175})
        QCOMPARE(ControlOf<QLineEdit>(box, id)->maxLength(), 31);

      // One above the 324,000,000 mSec northern limit, so OK is refused.
      ControlOf<QLineEdit>(box, 1171)->setText("324000001");
      auto refused = AnswerNextBox(QMessageBox::Ok);
      ControlOf<QAbstractButton>(box, 1)->click();
      QCOMPARE(refused->text, QString("Invalid latitude\n(Range -324000000 - 324000000 mSec)"));
      QVERIFY(box->isVisible());

      ControlOf<QLineEdit>(box, 1171)->setText("-5000");
      // Readings outside 0 to 255 are accepted and stored clamped: 300 as 255, and -1 as 0.
      ControlOf<QLineEdit>(box, 1172)->setText("300");
      ControlOf<QLineEdit>(box, 1173)->setText("-1");
      ControlOf<QAbstractButton>(box, 1)->click();
    });
    Trigger(40085);
    QVERIFY(handled);
    QCOMPARE(Status(), QString("Take manual reading"));
    QCOMPARE(gSurvey.records.count, 1);
    QCOMPARE(gSurvey.records.latitude[0], -5000);
    // The longitude was left as proposed, so the current reading's value is stored.
    QCOMPARE(gSurvey.records.longitude[0], 545570000);
    QCOMPARE(int(gSurvey.records.reading[0][0]), 255);
    QCOMPARE(int(gSurvey.records.reading[1][0]), 0);
    QCOMPARE(int(gSurvey.records.reading[3][0]), 5);
    // The stored record takes its flags and input number from the current reading's fix and input.
    QCOMPARE(int(gSurvey.records.flags[0]), REC_GPS_FIX | REC_INPUT_NUMBER | REC_DATA_FRESH);
    QCOMPARE(int(gSurvey.records.inputNumber[0]), 3);
  }

 private:
  // Fires the menu action with this command id, as choosing the entry would.
  void Trigger(int id) { MenuAction(fixture.frame, id)->trigger(); }
  QString Status() const { return fixture.frame->Status()->Text(0); }
};

namespace {
RegisterUiTests<RecordDialogsTest> registered;
}

}  // namespace orvane::test

#include "record_dialogs_test.moc"
