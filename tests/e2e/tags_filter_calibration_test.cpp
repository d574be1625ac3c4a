// The simulated controller (port DEMO) and the real frame: a survey recorded, tagged with
// the tag dialog, filtered from the Listing, saved, closed and opened again gives back the
// same records and tags; the calibration editor's marker stands at the live reading.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "controller/serial_device.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "test_environment.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui/files/calibration_box.h"
#include "ui/views/add_edit_tag_text_box.h"
#include "ui/views/filter_box.h"

namespace orvane {
namespace {

struct Record {
  uint32_t time;
  int32_t latitude, longitude;
  uint8_t reading[kChannels], flags, input;
  bool operator==(const Record&) const = default;
};

struct Tag {
  int32_t record;
  std::string text;
  bool operator==(const Tag&) const = default;
};

void PrintTo(const Record& r, std::ostream* out) {
  *out << "{t " << r.time << ", " << r.latitude << ", " << r.longitude << ", flags " << int(r.flags) << "}";
}
void PrintTo(const Tag& t, std::ostream* out) { *out << "{" << t.record << ", \"" << t.text << "\"}"; }

std::vector<Record> Records() {
  const RecordStore& s = gSurvey.records;
  std::vector<Record> records;
  for (int i = 0; i < s.count; ++i) {
    records.push_back({s.time[i],
                       s.latitude[i],
                       s.longitude[i],
                       {s.reading[0][i], s.reading[1][i], s.reading[2][i], s.reading[3][i]},
                       s.flags[i],
                       s.inputNumber[i]});
  }
  return records;
}

// In record order: the Text Tags window sorts the table each time it lists it.
std::vector<Tag> Tags() {
  std::vector<Tag> tags;
  for (int p = 0; p < gSurvey.tags.count; ++p)
    tags.push_back({gSurvey.tags.recordIndex[p], gSurvey.tags.text[p]});
  std::stable_sort(tags.begin(), tags.end(), [](const Tag& a, const Tag& b) { return a.record < b.record; });
  return tags;
}

class SurveyToolsOnDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    test::UseOwnHome(folder.path().toStdString());
    SetDemoDeviceHook(sim::DemoControllerDevice);
    WriteSetting("Port", "PC Port", "DEMO");
    WriteSetting("General", "Record Interval Seconds", "1");
  }
  void TearDown() override {
    delete frame.data();
    SetDemoDeviceHook(nullptr);
  }

  // Runs handle on the next modal window of that type, as a user answers it; one left
  // open is closed, so a failing test never hangs.
  template <typename Window>
  static void OnNext(std::function<void(Window*)> handle) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, handle] {
      auto* window = qobject_cast<Window*>(QApplication::activeModalWidget());
      if (!window) return;
      poll->deleteLater();
      handle(window);
      if (window->isVisible()) static_cast<QDialog*>(window)->reject();
    });
    poll->start(10);
  }

  template <typename Control>
  static Control* Find(QWidget* window, int id) {
    return window->findChild<Control*>(QString::number(id));
  }

  void AddTag(const char* index, const char* text) {
    OnNext<ui::AddEditTagTextBox>([index, text](ui::AddEditTagTextBox* box) {
      Find<QLineEdit>(box, 1190)->setText(index);
      Find<QLineEdit>(box, 1191)->setText(QString::fromUtf8(text));
      Find<QPushButton>(box, 1)->click();
    });
    frame->CarryOutCommand(CMD_ADD_TEXT_TAG);
  }

  void ChooseFile(const QString& path) {
    OnNext<QFileDialog>([path](QFileDialog* dialog) {
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(path);
      static_cast<QDialog*>(dialog)->accept();
    });
  }

  QTemporaryDir folder;
  QPointer<ui::FrameWindow> frame;
};

TEST_F(SurveyToolsOnDemoTest, RecordedTaggedFilteredSavedAndOpenedAgain) {
  frame = ui::StartUp();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return SnapshotCurrent().freshness > 0; }, 10000));
  // The simulated receiver takes a few seconds to fix: the first records have no fix.
  frame->CarryOutCommand(CMD_START);
  auto fixes = [] {
    int n = 0;
    for (int i = 0; i < gSurvey.records.count; ++i) n += (gSurvey.records.flags[i] & REC_GPS_FIX) != 0;
    return n;
  };
  ASSERT_TRUE(QTest::qWaitFor([&] { return fixes() >= 3; }, 30000));
  frame->CarryOutCommand(CMD_STOP);
  ASSERT_FALSE(TestState(STATE_RECORDING));
  const int count = gSurvey.records.count;

  // Tags on the last record, on the one before it and on the first (which has no fix).
  AddTag(std::to_string(count).c_str(), "Bridge");
  AddTag(std::to_string(count - 1).c_str(), "Kirche am Weg");
  AddTag("1", "start");
  ASSERT_EQ(Tags(), (std::vector<Tag>{{0, "start"}, {count - 2, "Kirche am Weg"}, {count - 1, "Bridge"}}));

  // Remove the records taken while the receiver was not tracking.
  const std::vector<Record> before = Records();
  std::vector<Record> kept;
  std::vector<int> newIndex;
  for (const Record& r : before) {
    const bool tracking = (r.flags & REC_GPS_FIX) && (r.flags & REC_DATA_FRESH);
    newIndex.push_back(tracking ? static_cast<int>(kept.size()) : -1);
    if (tracking) kept.push_back(r);
  }
  ASSERT_LT(kept.size(), before.size());
  ASSERT_EQ(newIndex[0], -1);
  const std::vector<Tag> keptTags = {{newIndex[count - 2], "Kirche am Weg"}, {newIndex[count - 1], "Bridge"}};
  ASSERT_EQ(keptTags[1].record, static_cast<int>(kept.size()) - 1);

  OnNext<ui::FilterBox>([](ui::FilterBox* box) {
    Find<QCheckBox>(box, 1197)->setChecked(true);
    Find<QPushButton>(box, 1)->click();
  });
  frame->CarryOutCommand(CMD_FILTER);  // Record > Filter, through the Listing
  ASSERT_EQ(Records(), kept);
  ASSERT_EQ(Tags(), keptTags);
  ASSERT_TRUE(TestState(STATE_CHANGED));

  const QString file = folder.filePath("tagged.DAT");
  ChooseFile(file);
  frame->CarryOutCommand(CMD_SAVE_AS);
  ASSERT_FALSE(TestState(STATE_CHANGED));
  frame->CarryOutCommand(CMD_CLOSE);
  ASSERT_EQ(gSurvey.records.count, 0);
  ASSERT_EQ(gSurvey.tags.count, 0);

  ChooseFile(file);
  frame->CarryOutCommand(CMD_OPEN);
  EXPECT_EQ(frame->windowTitle(), "ORVANE [ tagged.DAT ]");
  EXPECT_EQ(Records(), kept);
  EXPECT_EQ(Tags(), keptTags);
}

TEST_F(SurveyToolsOnDemoTest, TheCalibrationEditorMarksTheLiveReading) {
  frame = ui::StartUp();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
  ASSERT_TRUE(QTest::qWaitFor([] { return SnapshotCurrent().freshness > 0; }, 10000));
  int marked = 0;
  OnNext<ui::CalibrationBox>([this, &marked](ui::CalibrationBox* box) {
    // Three reports of the controller, each drawn where its reading of channel 1 lies:
    // across 10..309 for raw 0..255 in a dialog 640 pixels wide.
    for (int report = 0; report < 3; ++report) {
      {
        std::lock_guard guard(gReading.lock);
        gReading.current.freshness = 0;  // the next report sets it again
      }
      if (!QTest::qWaitFor([] { return SnapshotCurrent().freshness > 0; }, 5000)) return;
      const int reading = SnapshotCurrent().reading[0];
      const QImage image = box->grab().toImage();
      const int x = 10 + 299 * reading / 255;
      int red = 0;
      for (int y = 120; y < 430; ++y) red += image.pixelColor(x, y) == QColor(192, 0, 0);
      if (red > 50) ++marked;
    }
    Find<QPushButton>(box, 1)->click();
  });
  frame->CarryOutCommand(CMD_CALIBRATION);
  EXPECT_EQ(marked, 3);
  EXPECT_FALSE(gLink.calEditorOpen);
}

}  // namespace
}  // namespace orvane
