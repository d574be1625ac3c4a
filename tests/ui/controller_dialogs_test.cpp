// The controller's dialogs as a person meets them: each opens from its Configure menu
// entry with the stored values; OK stores and Cancel changes nothing; a refused field
// keeps the dialog open under its message; the port dialog moves the link. What every
// dialog shares (centring, Help, the words of each control) is in settings_dialogs_test.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <thread>

#include "base/shell.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "controller/serial_device.h"
#include "data/settings_file.h"
#include "dialog_controls.h"
#include "sim/sim_pty.h"
#include "ui/controller/ar3000a_box.h"
#include "ui/controller/gps_box.h"
#include "ui/controller/gps_diff_box.h"
#include "ui/controller/ports_box.h"
#include "ui/controller/step_arrows.h"
#include "ui/controller/vsx_box.h"
#include "ui_fixture.h"
#include "ui_test_registry.h"

namespace orvane::test {
namespace {

// Controls are found by their numeric ids; QAbstractButton covers push, radio and check buttons
// alike.
void Click(QWidget* box, int id) { ControlOf<QAbstractButton>(box, id)->click(); }
void Type(QWidget* box, int id, const QString& text) { ControlOf<QLineEdit>(box, id)->setText(text); }
QString Text(QWidget* box, int id) { return ControlOf<QLineEdit>(box, id)->text(); }
// A StepArrows control holds two tool buttons named up and down; a click steps the value of the
// edit paired with it by one.
void StepUp(QWidget* box, int id) {
  ControlOf<ui::StepArrows>(box, id)->findChild<QToolButton*>("up")->click();
}
void StepDown(QWidget* box, int id) {
  ControlOf<ui::StepArrows>(box, id)->findChild<QToolButton*>("down")->click();
}

}  // namespace

class ControllerDialogsTest : public FrameTest {
  Q_OBJECT

 protected:
  // Each test starts with 10 VSX channels, the count the Cancel test expects to find unchanged.
  void SetUp() override { gAccessory = {10, 0}; }
  // Removes the demo device hook that the port test sets.
  void TearDown() override { SetDemoDeviceHook(nullptr); }

 private slots:
  void gpsBoxShowsTheClockAndTheStoredPosition() {
    // Stored before the dialog opens, so the test can check that it shows them.
    WriteSetting("GPS Set", "UTC Offset", "5:30");
    WriteSetting("GPS Set", "Lat N/S", "S");
    WriteSetting("GPS Set", "Lat Deg", "33");
    WriteSetting("GPS Set", "Lat Min", "57");
    WriteSetting("GPS Set", "Lat Sec", "12.5");
    WriteSetting("GPS Set", "Long E/W", "E");
    WriteSetting("GPS Set", "Long Deg", "151");
    // Catches the documents the program asks to open, so Help's PDF is recorded instead of shown.
    DocumentCatcher documents;
    bool seen = false;
    HandleNext<ui::GpsBox>([&](ui::GpsBox* box) {
      CancelOnReturn close(box);
      seen = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - GPS settings"));
      QCOMPARE(Status(), QString("Configure GPS"));
      const QPoint offset =
          box->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
      // Centring is allowed one pixel either way, for odd sizes.
      QVERIFY(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1);
      QVERIFY(gLink.gpsDialogOpen);
      QCOMPARE(Text(box, 1152), QString("5:30"));
      QVERIFY(ControlOf<QRadioButton>(box, 1148)->isChecked());
      QVERIFY(!ControlOf<QRadioButton>(box, 1147)->isChecked());
      // 12.5 seconds is shown with three decimals.
      QCOMPARE(Text(box, 1137) + " " + Text(box, 1138) + " " + Text(box, 1139), QString("33 57 12.500"));
      QVERIFY(ControlOf<QRadioButton>(box, 1149)->isChecked());
      QCOMPARE(Text(box, 1140), QString("151"));
      // The clock fields come from the current time, so only the year and the two-digit width of
      // the minutes are checked.
      QCOMPARE(Text(box, 1135), QString::number(QDate::currentDate().year()));
      QCOMPARE(Text(box, 1130).size(), 2);  // minutes as two digits
      SaveScreenshot(box, "gps_box.png");
      // 1028 is Help: it sets the status, opens the manual and leaves the dialog open.
      Click(box, 1028);
      QCOMPARE(Status(), QString("View help"));
      QVERIFY(box->isVisible());
      Click(box, 1);
    });
    // 40058 is the Configure menu's GPS entry; the dialog runs modally and the handler closes it
    // with button 1.
    Trigger(40058);
    QVERIFY(seen);
    QVERIFY(!gLink.gpsDialogOpen);
    QCOMPARE(documents.Opened().size(), 1);
    QVERIFY(documents.Opened()[0].endsWith("/ORVANE_v2.pdf"));
  }

  void gpsBoxRefusedFieldKeepsItOpen() {
    bool seen = false;
    HandleNext<ui::GpsBox>([&](ui::GpsBox* box) {
      seen = true;
      // Hour 25 is out of range, so 1132 (set time) is refused with a critical box over the
      // dialog, and the stored offset stays "-".
      Type(box, 1129, "25");
      auto refused = AnswerNextBox(QMessageBox::Ok);
      Click(box, 1132);
      QVERIFY(refused->seen);
      QCOMPARE(refused->text, QString("Invalid hour value"));
      QCOMPARE(refused->icon, QMessageBox::Critical);
      QCOMPARE(refused->parent, static_cast<QWidget*>(box));
      QVERIFY(box->isVisible());
      QCOMPARE(UiFixture::Setting("GPS Set", "UTC Offset"), QString("-"));

      Type(box, 1129, "7");
      Type(box, 1130, "5");
      // Minutes are padded to two digits, and a decimal offset of -3.5 hours is shown and stored
      // as -3:30.
      Type(box, 1152, "-3.5");
      Click(box, 1132);
      QCOMPARE(Text(box, 1130), QString("05"));
      QCOMPARE(Text(box, 1152), QString("-3:30"));
      QCOMPARE(UiFixture::Setting("GPS Set", "UTC Offset"), QString("-3:30"));
      QCOMPARE(Status(), QString("<< Set GPS time command not sent >>"));  // the port cannot open here
      QTest::keyClick(box, Qt::Key_Escape);
    });
    Trigger(40058);
    QVERIFY(seen);
    QVERIFY2(!gLink.gpsDialogOpen, "Escape closes it as Done does");
  }

  void selfTestResultShowsOverTheOpenDialogOnly() {
    bool seen = false;
    HandleNext<ui::GpsBox>([&](ui::GpsBox* box) {
      seen = true;
      auto result = AnswerNextBox(QMessageBox::Ok);
      // As the reader thread reports it.
      std::thread([] {
        GetShell().PostMessage(Owner::GpsDialog, "GPS self test passed", Icon::Information);
      }).join();
      QTRY_VERIFY(result->seen);
      QCOMPARE(result->text, QString("GPS self test passed"));
      QCOMPARE(result->parent, static_cast<QWidget*>(box));
      // A result on its way as the dialog closes has nothing to show over.
      GetShell().PostMessage(Owner::GpsDialog, "GPS self test passed", Icon::Information);
      Click(box, 1);
    });
    Trigger(40058);
    QVERIFY(seen);
    // A message posted now shows after the late result would have.
    auto next = AnswerNextBox(QMessageBox::Ok);
    GetShell().PostMessage(Owner::Frame, "Data file saved", Icon::Information);
    QTRY_VERIFY(next->seen);
    QCOMPARE(next->text, QString("Data file saved"));
  }

  void vsxBoxShowsTheModeInUseAndCancelChangesNothing() {
    SetState(STATE_VSX_MODE | STATE_VSX_INCREMENT);  // as a first port open leaves it, nothing stored
    // The stored initial channel 3 shows as 03, while the count 10 and input 1 come from the state
    // the test set up.
    WriteSetting("VSX3300", "Inital channel", "3");
    const QString before = SettingsFile();
    bool seen = false;
    HandleNext<ui::VsxBox>([&](ui::VsxBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Configure VSX3300"));
      QVERIFY(ControlOf<QCheckBox>(box, 1066)->isChecked());
      QVERIFY(ControlOf<QCheckBox>(box, 1064)->isChecked());
      QCOMPARE(Text(box, 1027) + " " + Text(box, 1025) + " " + Text(box, 1030), QString("03 10 1"));
      QVERIFY(ControlOf<QPushButton>(box, 1065)->isEnabled());
      // The three arrows take the initial channel up to 04, the channel count down to 09 and the
      // input up to 2.
      StepUp(box, 1029);
      StepDown(box, 1169);
      StepUp(box, 1031);
      QCOMPARE(Text(box, 1027) + " " + Text(box, 1025) + " " + Text(box, 1030), QString("04 09 2"));
      Click(box, 1066);
      // 1065 is enabled only while the VSX mode box 1066 is ticked.
      QVERIFY(!ControlOf<QPushButton>(box, 1065)->isEnabled());
      Click(box, 1064);
      SaveScreenshot(box, "vsx_box.png");
      // 2 is Cancel, after which the settings file, the state word and the channel count must all
      // be unchanged.
      Click(box, 2);
    });
    Trigger(40062);
    QVERIFY(seen);
    QCOMPARE(SettingsFile(), before);
    QVERIFY(TestState(STATE_VSX_MODE | STATE_VSX_INCREMENT));
    QCOMPARE(gAccessory.vsxChannelCount, 10);
  }

  void vsxBoxOkStoresAndTheMenuFollows() {
    SetState(STATE_VSX_MODE);
    bool seen = false;
    HandleNext<ui::VsxBox>([&](ui::VsxBox* box) {
      seen = true;
      // OK with VSX mode off stores the mode as 0 and the numbers as typed.
      Click(box, 1066);  // off
      Type(box, 1025, "12");
      Type(box, 1030, "4");
      Click(box, 1);
    });
    Trigger(40062);
    QVERIFY(seen);
    QCOMPARE(UiFixture::Setting("VSX3300", "Enable VSX3300 mode"), QString("0"));
    QCOMPARE(UiFixture::Setting("VSX3300", "Number of channels"), QString("12"));
    QCOMPARE(UiFixture::Setting("VSX3300", "Input channel"), QString("4"));
    // The input channel in memory is zero-based, so a typed 4 becomes 3.
    QCOMPARE(gAccessory.vsxInputChannel, 3);
    QAction* entry = MenuAction(fixture.frame, 40062);
    // The check mark is read after the entry's menu has been opened, and it matches the stored
    // mode.
    OpenMenuOf(entry);
    QVERIFY(!entry->isChecked());
  }

  void vsxBoxWithADistanceIntervalStaysOpen() {
    // With a distance interval set, turning VSX on and pressing OK brings a warning, keeps the
    // dialog open and stores nothing.
    SetState(STATE_DISTANCE_INTERVAL);
    bool seen = false;
    HandleNext<ui::VsxBox>([&](ui::VsxBox* box) {
      seen = true;
      Click(box, 1066);
      auto warning = AnswerNextBox(QMessageBox::Ok);
      Click(box, 1);
      QVERIFY(warning->seen);
      QCOMPARE(warning->text, QString("VSX mode and a distance recording interval are incompatible.\n"
                                      "Use one or the other, but not both at once."));
      QCOMPARE(warning->icon, QMessageBox::Warning);
      QVERIFY(box->isVisible());
      Click(box, 2);
    });
    Trigger(40062);
    QVERIFY(seen);
    QCOMPARE(UiFixture::Setting("VSX3300", "Enable VSX3300 mode"), QString("-"));
  }

  void ar3000aBoxShowsTheDefaultsAndRefusesAListTooLong() {
    bool seen = false;
    HandleNext<ui::Ar3000aBox>([&](ui::Ar3000aBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Configure AR3000A"));
      QVERIFY(!ControlOf<QCheckBox>(box, 1173)->isChecked());
      QCOMPARE(Text(box, 1174) + " " + Text(box, 1176) + " " + Text(box, 1178) + " " + Text(box, 1180),
               QString("88.0 89.0 90.0 91.0"));
      QComboBox* mode = ControlOf<QComboBox>(box, 1177);
      QCOMPARE(mode->currentText(), QString("WFM"));
      QStringList entries;
      for (int i = 0; i < mode->count(); ++i) entries << mode->itemText(i);
      QCOMPARE(entries.join(' '), QString("NFM WFM AM LSB USB CW"));
      QCOMPARE(ControlOf<QComboBox>(box, 1186)->currentText(), QString("4800"));
      SaveScreenshot(box, "ar3000a_box.png");

      // Each frequency is 32 characters ("145." plus 28 zeros), 128 in all, which is too long to
      // send, and the message asks for 25 fewer.
      for (int id : {1174, 1176, 1178, 1180}) Type(box, id, "145." + QString(28, '0'));
      auto tooLong = AnswerNextBox(QMessageBox::Ok);
      Click(box, 1);
      QVERIFY(tooLong->seen);
      QCOMPARE(tooLong->text, QString("The AR3000A configuration is too long to send to the controller.\n"
                                      "Shorten the frequencies by 25 characters in all."));
      QVERIFY(box->isVisible());

      // With only the fourth frequency long the configuration fits; mode index 3 is LSB, 1183
      // turns channel 2's attenuator on, and baud index 1 is 9600.
      for (int id : {1174, 1176, 1178}) Type(box, id, "145.5");
      ControlOf<QComboBox>(box, 1177)->setCurrentIndex(3);
      Click(box, 1183);
      ControlOf<QComboBox>(box, 1186)->setCurrentIndex(1);
      Click(box, 1);
    });
    Trigger(40086);
    QVERIFY(seen);
    QCOMPARE(UiFixture::Setting("AR3000A", "Ch2 Mode"), QString("LSB"));
    QCOMPARE(UiFixture::Setting("AR3000A", "Ch2 Att on"), QString("1"));
    QCOMPARE(UiFixture::Setting("AR3000A", "Ch4 Freq"), QString("145." + QString(28, '0')));
    QCOMPARE(UiFixture::Setting("AR3000A", "Baud Rate"), QString("9600"));
    // The enable box 1173 was never ticked, so the mode is stored as 0.
    QCOMPARE(UiFixture::Setting("AR3000A", "Enable AR3000A mode"), QString("0"));
  }

  void gpsDiffBoxOkAndCancel() {
    bool seen = false;
    HandleNext<ui::GpsDiffBox>([&](ui::GpsDiffBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Configure GPS Differential Mode"));
      QCOMPARE(ControlOf<QComboBox>(box, 1186)->currentText(), QString("4800"));
      QCOMPARE(ControlOf<QComboBox>(box, 1186)->count(), 4);
      // Changes made before Cancel are not stored, so the enable setting stays absent.
      Click(box, 1187);
      ControlOf<QComboBox>(box, 1186)->setCurrentIndex(3);
      SaveScreenshot(box, "gps_diff_box.png");
      Click(box, 2);
    });
    Trigger(40087);
    QVERIFY(seen);
    QCOMPARE(UiFixture::Setting("GPS Diff", "Enable GPS Diff mode"), QString("-"));

    // The same changes with OK store mode 1 and a baud rate of 9600, and the status bar reports
    // that the configuration could not be set.
    HandleNext<ui::GpsDiffBox>([&](ui::GpsDiffBox* box) {
      Click(box, 1187);
      ControlOf<QComboBox>(box, 1186)->setCurrentIndex(3);
      Click(box, 1);
    });
    Trigger(40087);
    QCOMPARE(UiFixture::Setting("GPS Diff", "Enable GPS Diff mode"), QString("1"));
    QCOMPARE(UiFixture::Setting("GPS Diff", "Baud Rate"), QString("9600"));
    QCOMPARE(Status(), QString("<< Error setting GPS differential configuration >>"));
    QAction* entry = MenuAction(fixture.frame, 40087);
    OpenMenuOf(entry);
    QVERIFY(entry->isChecked());
  }

  void portsBoxMovesTheLinkToTheChosenPort() {
    // A simulated controller on a pseudo-terminal gives a real device path, and the demo hook lets
    // the DEMO entry open as well.
    sim::PtyController controller;
    QVERIFY(controller.Start());
    SetDemoDeviceHook(sim::DemoControllerDevice);
    const QString device = QString::fromStdString(controller.DevicePath());
    WriteSetting("Port", "PC Port", controller.DevicePath().c_str());
    bool seen = false;
    HandleNext<ui::PortsBox>([&](ui::PortsBox* box) {
      seen = true;
      QCOMPARE(box->windowTitle(), QString("ORVANE - Port Setting"));
      QCOMPARE(Status(), QString("Configure ports"));
      const QPoint offset =
          box->frameGeometry().center() - QGuiApplication::primaryScreen()->geometry().center();
      QVERIFY(qAbs(offset.x()) <= 1 && qAbs(offset.y()) <= 1);
      QComboBox* list = ControlOf<QComboBox>(box, 1004);
      // DEMO is the list's last entry, and the stored port is the one preselected.
      QCOMPARE(list->itemText(list->count() - 1), QString("DEMO"));
      QCOMPARE(list->currentText(), device);
      QVERIFY(ControlOf<QCheckBox>(box, 1005)->isChecked());  // on when nothing is stored
      SaveScreenshot(box, "ports_box.png");
      Click(box, 1);
    });
    Trigger(40057);
    QVERIFY(seen);
    // The port opens through posted requests, so the test polls until the link names the chosen
    // device.
    QTRY_VERIFY(PortIsOpen() && gLink.portName == controller.DevicePath());

    HandleNext<ui::PortsBox>([&](ui::PortsBox* box) {
      QComboBox* list = ControlOf<QComboBox>(box, 1004);
      list->setCurrentIndex(list->count() - 1);
      // Choosing DEMO with reopen turned off stores both settings and moves the link to DEMO.
      ControlOf<QCheckBox>(box, 1005)->setChecked(false);
      Click(box, 1);
    });
    Trigger(40057);
    QCOMPARE(UiFixture::Setting("Port", "PC Port"), QString("DEMO"));
    QCOMPARE(UiFixture::Setting("Port", "Reopen when back"), QString("0"));
    QTRY_VERIFY(PortIsOpen() && gLink.portName == "DEMO");

    // Kept so the test can show that Cancel does not replace the reader.
    const PortReader* reader = gLink.reader.get();
    HandleNext<ui::PortsBox>([&](ui::PortsBox* box) {
      QVERIFY(!ControlOf<QCheckBox>(box, 1005)->isChecked());
      ControlOf<QComboBox>(box, 1004)->setCurrentIndex(0);
      Click(box, 2);
    });
    Trigger(40057);
    DeliverPostedEvents();  // a port request would have been posted
    QCOMPARE(UiFixture::Setting("Port", "PC Port"), QString("DEMO"));
    QCOMPARE(gLink.reader.get(), reader);  // Cancel leaves the port alone
  }

  void portsBoxSurvivesAPortThatVanishes() {
    auto controller = std::make_unique<sim::PtyController>();
    QVERIFY(controller->Start());
    WriteSetting("Port", "PC Port", controller->DevicePath().c_str());
    bool seen = false;
    HandleNext<ui::PortsBox>([&](ui::PortsBox* box) {
      seen = true;
      // The device disappears while the dialog is open, so OK fails to open it; the error appears
      // on the status bar and the port stays closed.
      controller.reset();  // unplugged while the list is shown
      Click(box, 1);
    });
    Trigger(40057);
    QVERIFY(seen);
    QTRY_COMPARE(Status(), QString("<< PC port error >>"));
    QVERIFY(!PortIsOpen());
  }

 private:
  void Trigger(int id) { MenuAction(fixture.frame, id)->trigger(); }
  QString Status() const { return fixture.frame->Status()->Text(0); }
  // Reads the whole settings file, or an empty string when it cannot be opened, so the Cancel test
  // can compare the text before and after.
  static QString SettingsFile() {
    QFile file(QString::fromStdString(gPaths.settingsFile));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
};

namespace {
// File-scope object whose construction hands this class to RegisterUiTests.
RegisterUiTests<ControllerDialogsTest> registered;
}

}  // namespace orvane::test

#include "controller_dialogs_test.moc"
