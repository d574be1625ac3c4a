// Recording from the simulated controller (port DEMO) into the real frame: the Listing
// shows every record the store receives, keeps the newest one in view, and its footer
// shows the live values.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "controller/serial_device.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "test_environment.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui/views/listing_window.h"

namespace orvane {
namespace {

class ListingFollowsRecordingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    test::UseOwnHome(folder.path().toStdString());
    SetDemoDeviceHook(sim::DemoControllerDevice);
    WriteSetting("Port", "PC Port", "DEMO");
    WriteSetting("General", "Record Interval Seconds", "1");
    // A short Listing, so the records soon run past its page.
    WriteSetting("Listing", "Origin X", "0");
    WriteSetting("Listing", "Origin Y", "0");
    WriteSetting("Listing", "Width", "700");
    WriteSetting("Listing", "Height", "160");
  }
  void TearDown() override {
    delete frame.data();
    SetDemoDeviceHook(nullptr);
  }

  ui::ListingWindow* Listing() const {
    QMdiSubWindow* child = frame->Child(View::Listing);
    return child ? qobject_cast<ui::ListingWindow*>(child->widget()) : nullptr;
  }

  QTemporaryDir folder;
  QPointer<ui::FrameWindow> frame;
};

TEST_F(ListingFollowsRecordingTest, EveryRecordAppearsAndTheNewestStaysInView) {
  frame = ui::StartUp();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
  ui::ListingWindow* listing = Listing();
  ASSERT_NE(listing, nullptr);
  // The simulator reports once a second: the footer's live values come first.
  ASSERT_TRUE(QTest::qWaitFor([] { return SnapshotCurrent().freshness > 0; }, 10000));

  frame->CarryOutCommand(CMD_START);
  ASSERT_TRUE(TestState(STATE_RECORDING));
  const int page = listing->Layout().pageLines;
  ASSERT_GT(page, 0);
  const int target = page + 3;  // past the first page
  int seen = 0;
  while (seen < target) {
    ASSERT_TRUE(QTest::qWaitFor([&] { return gSurvey.records.count > seen; }, 5000))
        << "after " << seen << " records";
    seen = gSurvey.records.count;
    // The window shows what the store holds once its repaint has run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return listing->Shown().recordCount == gSurvey.records.count; }, 2000));
    const ListingShown shown = listing->Shown();
    const int newestRow = shown.recordCount - shown.topIndex;  // 1-based row of the newest record
    EXPECT_GE(newestRow, 1) << seen << " records";
    EXPECT_LE(newestRow, page) << seen << " records";
  }
  // Past the first page the list followed the end: the newest record above one spare line.
  const ListingShown shown = listing->Shown();
  EXPECT_EQ(shown.topIndex, shown.recordCount - page + 1);
  EXPECT_EQ(listing->verticalScrollBar()->value(), 100);

  frame->CarryOutCommand(CMD_STOP);
  EXPECT_FALSE(TestState(STATE_RECORDING));
}

}  // namespace
}  // namespace orvane
