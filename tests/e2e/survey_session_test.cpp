/*
 * Drives the program against a pseudo-terminal that stands in for the controller and checks every
 * byte on both sides. The test first checks the sign-on text and the order of set-up commands. It
 * then feeds position and reading frames, records with F1 and F2, and saves with Save As and then
 * Ctrl+S. Finally it decodes the saved data file field by field and exits. The survey, status bar
 * and window title are read straight from `gSurvey` and the frame as the event loop turns.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstring>
#include <string>

#include "app/frame_menu.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"

namespace orvane {
namespace {

// One record of a version 1.4 data file, as the file holds it.
struct FileRecord {
  // The six byte fields come first, so the `int32_t` members sit after padding in memory. The
  // record is therefore filled member by member from its file offsets (0, 1, 2..5, 6, 10, 14)
  // rather than copied whole.
  uint8_t flags, input, reading[4];
  int32_t latitude, longitude;
  uint32_t time;
};

template <typename T>
T At(const std::string& bytes, std::size_t offset) {
  T value;
  // Offsets such as 1213 + 18 × i are not aligned, so the value is copied byte-wise. The caller
  // must keep offset + `sizeof(T)` within `bytes`.
  std::memcpy(&value, bytes.data() + offset, sizeof value);
  return value;
}

class SurveySessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(controller.Ok());
    test::UseOwnHome(folder.path().toStdString());
    controller.UseAsPort();
    // One record a second keeps the waits below short.
    WriteSetting("General", "Record Interval Seconds", "1");
  }
  // `frame` becomes null once the program has closed its frame on exit, and deleting null does
  // nothing.
  void TearDown() override { delete frame.data(); }

  // The next command the program sends, other than the link's own upkeep. The program's
  // event loop turns meanwhile: it runs on this thread.
  std::string NextCommand() {
    std::string body;
    const bool came = QTest::qWaitFor([&] {
      body = controller.ReadFrame(5);
      // Keep-alives and empty polls are skipped, so callers see only meaningful commands in order.
      return body != "<timeout>" && body != "KA";
    });
    return came ? body : "<timeout>";
  }

  void Report(const char* position, const char* readings) {
    controller.WriteFrame(position);
    controller.WriteFrame(readings);
  }

  void Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Offscreen, the frame is not made active again by itself when a dialog closes.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame));
    QMdiSubWindow* listing = frame->Child(View::Listing);
    ASSERT_NE(listing, nullptr);
    QTest::keyClick(listing->widget(), static_cast<Qt::Key>(key), modifiers);
  }

  QTemporaryDir folder;
  test::PtyPeer controller;
  QPointer<ui::FrameWindow> frame;
};

TEST_F(SurveySessionTest, RecordsWhatTheControllerReportsAndSavesExactlyThat) {
  frame = ui::StartUp();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }

  // The port opens: sign-on text, then the accessory configuration and "OP 1", in order.
  const std::string expectedSignOn =
      "\n\rORVANE (Software)\r\nCopyright (C) ZEMTRA. All rights reserved.\n\r";
  std::string signOn;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    // Each read asks only for the bytes still missing, so the commands that follow stay in the
    // stream for `NextCommand`.
    signOn += controller.ReadBytes(expectedSignOn.size() - signOn.size(), 5);
    return signOn.size() >= expectedSignOn.size();
  }));
  EXPECT_EQ(signOn, expectedSignOn);
  for (const char* body : {"MS 1", "MN 10", "MC 1", "MI 1", "OP 1"}) ASSERT_EQ(NextCommand(), body);

  controller.WriteFrame("ES 16");
  Report("RP 187200000 3600000", "RA 112 97 0 0 3");
  // The status text changes only after a position frame is read, which shows the reports were
  // taken in.
  ASSERT_TRUE(QTest::qWaitFor([&] { return frame->Status()->Text(0) == "GPS giving position fixes"; }));

  // F1 with the Listing focused starts recording; stepping is the controller's at 1 s.
  Press(Qt::Key_F1);
  EXPECT_EQ(frame->Status()->Text(1), "Recording");
  EXPECT_EQ(NextCommand(), "MC 1");
  EXPECT_EQ(NextCommand(), "MI 1");
  // At least two records come from the first report before the second one is sent.
  ASSERT_TRUE(QTest::qWaitFor([] { return gSurvey.records.count >= 2; }));
  Report("RP 187216200 3600100", "RA 120 90 5 6 4");
  ASSERT_TRUE(QTest::qWaitFor([] {
    // The last record must carry the second report's reading of 120, not just any fourth record.
    return gSurvey.records.count >= 4 && gSurvey.records.reading[0][gSurvey.records.count - 1] == 120;
  }));
  Press(Qt::Key_F2);
  EXPECT_EQ(frame->Status()->Text(1), "Idle");
  EXPECT_EQ(NextCommand(), "MI 0");

  // Save As names the file and writes it.
  const QString file = folder.filePath("survey.DAT");
  // The poll starts from the event loop that the modal file dialog runs inside `CarryOutCommand`.
  // It fires every 10 ms until the dialog is the active modal widget.
  QTimer::singleShot(0, [file] {
    QTimer* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, file] {
      auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      poll->deleteLater();
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(file);  // typed by the user
      static_cast<QDialog*>(dialog)->accept();
      if (dialog->isVisible()) static_cast<QDialog*>(dialog)->reject();  // never hang the test
    });
    poll->start(10);
  });
  frame->CarryOutCommand(CMD_SAVE_AS);
  EXPECT_EQ(frame->windowTitle(), "ORVANE [ survey.DAT ]");
  // The header ends at byte 1213, and a 4-byte tag count and the 6-byte end marker follow the
  // records. With 5 records that gives 1223 + 90 = 1313 bytes.
  EXPECT_EQ(test::ReadWholeFile(file.toStdString()).size(), 1223u + 18u * gSurvey.records.count);

  // Recording resumes into the same survey, and Ctrl+S saves it again.
  Report("RP 187216200 3600100", "RA 120 90 5 6 4");
  Press(Qt::Key_F1);
  EXPECT_EQ(NextCommand(), "MC 1");
  EXPECT_EQ(NextCommand(), "MI 1");
  const int before = gSurvey.records.count;
  ASSERT_TRUE(QTest::qWaitFor([before] { return gSurvey.records.count > before; }));
  Press(Qt::Key_F2);
  EXPECT_EQ(NextCommand(), "MI 0");
  Press(Qt::Key_S, Qt::ControlModifier);
  const int recorded = gSurvey.records.count;

  const std::string bytes = test::ReadWholeFile(file.toStdString());
  ASSERT_EQ(bytes.size(), 1223u + 18u * recorded);
  // The 26 bytes include the terminating NUL.
  EXPECT_EQ(std::string(bytes.data(), 26), std::string("[ORVANE - data file v1.4]\0", 26));
  // The record count sits just before the first record at 1213.
  ASSERT_EQ(At<int32_t>(bytes, 1209), recorded);
  const uint32_t now = static_cast<uint32_t>(time(nullptr));
  int second = 0;
  for (int i = 0; i < recorded; ++i) {
    const std::size_t at = 1213 + 18u * i;
    FileRecord r{At<uint8_t>(bytes, at),     At<uint8_t>(bytes, at + 1),  {},
                 At<int32_t>(bytes, at + 6), At<int32_t>(bytes, at + 10), At<uint32_t>(bytes, at + 14)};
    std::memcpy(r.reading, bytes.data() + at + 2, 4);
    EXPECT_EQ(r.flags, REC_DATA_FRESH | REC_GPS_FIX | REC_INPUT_NUMBER) << "record " << i;
    EXPECT_LE(r.time, now);
    // Each time stamp lies within the last minute before the check.
    EXPECT_GE(r.time + 60, now);
    // A record is from the first report when its reading is 112. No such record may follow one
    // from the second report.
    const bool first = r.reading[0] == 112;
    EXPECT_TRUE(first || r.reading[0] == 120) << "record " << i;
    EXPECT_FALSE(first && second > 0) << "record " << i << " comes after the second report";
    if (!first) ++second;
    EXPECT_EQ(r.input, first ? 3 : 4);
    EXPECT_EQ(r.reading[1], first ? 97 : 90);
    EXPECT_EQ(r.reading[2], first ? 0 : 5);
    EXPECT_EQ(r.reading[3], first ? 0 : 6);
    EXPECT_EQ(r.latitude, first ? 187200000 : 187216200);
    EXPECT_EQ(r.longitude, first ? 3600000 : 3600100);
  }
  EXPECT_GE(second, 1);
  // The tag count follows the last record directly.
  EXPECT_EQ(At<int32_t>(bytes, 1213 + 18u * recorded), 0) << "no text tags";
  EXPECT_EQ(bytes.substr(bytes.size() - 6), std::string("[End]\0", 6));

  // Exit: the controller is told to stop, and nothing is left to save.
  frame->CarryOutCommand(CMD_EXIT);
  // Exit sends "OP 0", and the frame deletes itself, which nulls the `QPointer`.
  EXPECT_EQ(NextCommand(), "OP 0");
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }));
}

}  // namespace
}  // namespace orvane
