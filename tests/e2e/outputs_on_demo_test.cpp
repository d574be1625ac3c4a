// A survey recorded from the simulated controller (port DEMO) leaves the program in every
// form it offers, each from its menu entry: the listing text file, a calibration report,
// the printed listing and the printed plot (as PDF files: the machine has no printer here).

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "controller/serial_device.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui_fixture.h"

namespace orvane {
namespace {

class OutputsOnDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(test::UseOwnHomeAndDesktop(folder.path()));
    SetDemoDeviceHook(sim::DemoControllerDevice);
    WriteSetting("Port", "PC Port", "DEMO");
    WriteSetting("General", "Record Interval Seconds", "1");
    WriteSetting("Plot scale", "Confirm", "0");
  }
  void TearDown() override {
    delete frame.data();
    SetDemoDeviceHook(nullptr);
  }

  QString Desktop() const { return folder.path() + "/Desktop"; }

  // Presses OK in the next dialog of that class.
  static void OkIn(const char* dialog) {
    test::HandleNextModal(
        [](QWidget* box) {
          box->findChild<QAbstractButton*>("1")->click();
          if (box->isVisible()) static_cast<QDialog*>(box)->reject();
        },
        dialog);
  }

  static QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  QTemporaryDir folder;
  QPointer<ui::FrameWindow> frame;
};

TEST_F(OutputsOnDemoTest, EveryOutputFromTheMenus) {
  frame = ui::StartUp();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
  // The simulated vehicle sets off once its GPS has a fix, a few seconds after start.
  ASSERT_TRUE(QTest::qWaitFor([] { return SnapshotCurrent().freshness > 0; }, 10000));
  const int32_t parked = SnapshotCurrent().longitude;
  ASSERT_TRUE(QTest::qWaitFor([parked] { return SnapshotCurrent().longitude != parked; }, 20000));
  frame->CarryOutCommand(CMD_START);
  ASSERT_TRUE(QTest::qWaitFor([] { return gSurvey.records.count >= 4; }, 15000));
  frame->CarryOutCommand(CMD_STOP);
  ASSERT_FALSE(TestState(STATE_RECORDING));
  const int records = gSurvey.records.count;

  OkIn("orvane::ui::MakeFileBox");
  test::MenuAction(frame, CMD_CREATE_LISTING_FILE)->trigger();
  const QList<QByteArray> lines = Bytes(Desktop() + "/Listing.txt").split('\n');
  ASSERT_EQ(lines.size(), 4 + records + 1) << "heading, a line per record, nothing after the last line end";
  EXPECT_TRUE(lines[0].startsWith("ORVANE -Listing text file\r"));

  const QString report = Desktop() + "/Ch1.TXT";
  test::HandleNext<QFileDialog>([&](QFileDialog* dialog) {
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(report);
    static_cast<QDialog*>(dialog)->accept();
  });
  test::MenuAction(frame, CMD_COPY_CALIBRATION_1)->trigger();
  EXPECT_TRUE(Bytes(report).startsWith("ORVANE calibration data for channel 1\r\n"));

  OkIn("orvane::ui::PrintListBox");
  test::MenuAction(frame, CMD_PRINT_LISTING)->trigger();
  EXPECT_TRUE(Bytes(Desktop() + "/Listing.pdf").startsWith("%PDF"));

  OkIn("orvane::ui::PrintPlotBox");
  test::MenuAction(frame, CMD_PRINT_PLOT)->trigger();
  EXPECT_TRUE(Bytes(Desktop() + "/Plot.pdf").startsWith("%PDF"));

  EXPECT_EQ(QDir(Desktop()).entryList(QDir::Files),
            QStringList({"Ch1.TXT", "Listing.pdf", "Listing.txt", "Plot.pdf"}));
}

}  // namespace
}  // namespace orvane
