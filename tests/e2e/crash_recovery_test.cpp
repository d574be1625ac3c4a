// ORVANE killed with SIGKILL while it records on DEMO, then started again: it offers the
// records once the sign-on picture has gone and before it opens the port, and Yes brings
// back every record the killed program had stored.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/capture_recovery.h"
#include "app/frame_menu.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "controller/serial_device.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "sim/sim_pty.h"
#include "test_environment.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"

extern char** environ;

namespace orvane {
namespace {

struct PrintedRecord {
  int index;
  unsigned time;
  int latitude, longitude;
  unsigned reading[4], flags, input;
};

// What a message box showed, and what else was true when it showed.
struct SeenBox {
  bool answered = false;
  std::string text;
  bool signOnShowing = false;
  bool portOpen = false;
};

bool SignOnShowing() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window) && window->isVisible()) return true;
  }
  return false;
}

// Answers the next message box with the button, noting what it showed.
std::shared_ptr<SeenBox> AnswerNextBox(QMessageBox::StandardButton button) {
  auto seen = std::make_shared<SeenBox>();
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, seen, button] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    poll->stop();
    poll->deleteLater();
    seen->text = box->text().toStdString();
    seen->signOnShowing = SignOnShowing();
    seen->portOpen = PortIsOpen();
    seen->answered = true;
    box->button(button)->click();
  });
  poll->start(10);
  return seen;
}

class CrashRecoveryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    test::UseOwnHome(folder.path().toStdString());
    SetDemoDeviceHook(sim::DemoControllerDevice);
    WriteSetting(keys::kPort, keys::kPcPort, "DEMO");
    WriteSetting(keys::kGeneral, keys::kRecordIntervalSeconds, "1");
  }
  void TearDown() override {
    if (child > 0) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
    }
    delete frame.data();
  }

  // Starts the recording program with its output on a pipe; returns the pipe's read end.
  int StartRecordingChild() {
    int out[2];
    if (pipe(out) != 0) return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    char* argv[] = {const_cast<char*>(ORVANE_RECORDING_CHILD), nullptr};
    const int spawned = posix_spawn(&child, ORVANE_RECORDING_CHILD, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
      child = 0;
      close(out[0]);
      return -1;
    }
    return out[0];
  }

  // The records the child printed: every record it had stored, but perhaps the last.
  static std::vector<PrintedRecord> Parse(const std::string& text) {
    std::vector<PrintedRecord> records;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
      PrintedRecord r{};
      if (std::sscanf(line.c_str(), "%d %u %d %d %u %u %u %u %u %u", &r.index, &r.time, &r.latitude,
                      &r.longitude, &r.reading[0], &r.reading[1], &r.reading[2], &r.reading[3], &r.flags,
                      &r.input) == 10) {
        records.push_back(r);
      }
    }
    return records;
  }

  QTemporaryDir folder;
  pid_t child = 0;
  QPointer<ui::FrameWindow> frame;
};

TEST_F(CrashRecoveryTest, KilledWhileRecordingOnDemoItsRecordsComeBack) {
  constexpr std::size_t kRecordsBeforeTheKill = 4;
  const int out = StartRecordingChild();
  ASSERT_GE(out, 0);
  std::string printed;
  QElapsedTimer clock;
  clock.start();
  while (Parse(printed).size() < kRecordsBeforeTheKill && clock.elapsed() < 30000) {
    pollfd ready{out, POLLIN, 0};
    if (poll(&ready, 1, 100) <= 0) continue;
    char chunk[1024];
    const ssize_t got = read(out, chunk, sizeof chunk);
    if (got <= 0) break;
    printed.append(chunk, static_cast<std::size_t>(got));
  }
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  child = 0;
  for (char chunk[1024];;) {
    const ssize_t got = read(out, chunk, sizeof chunk);
    if (got <= 0) break;
    printed.append(chunk, static_cast<std::size_t>(got));
  }
  close(out);
  const std::vector<PrintedRecord> recorded = Parse(printed);
  ASSERT_GE(recorded.size(), kRecordsBeforeTheKill) << "the killed program recorded too little:\n" << printed;

  // ORVANE starts again.
  auto question = AnswerNextBox(QMessageBox::Yes);
  frame = ui::StartUp();
  ASSERT_TRUE(frame);
  // The initialisation finds the journal's records and holds them for the question.
  ASSERT_TRUE(QTest::qWaitFor([&] { return RecoveryStatus().pending || question->answered; }, 10000))
      << "the journal was not found";
  EXPECT_FALSE(question->answered) << "asked while the sign-on picture showed";
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return question->answered; }, 10000)) << "no question";
  const std::string expected =
      "Recover the " + std::to_string(gSurvey.records.count) + " records of the survey recorded until ";
  EXPECT_EQ(question->text.substr(0, expected.size()), expected);
  EXPECT_FALSE(question->signOnShowing);
  EXPECT_FALSE(question->portOpen) << "the port opened before the answer";
  EXPECT_TRUE(QTest::qWaitFor([] { return PortIsOpen(); }, 10000))
      << "the port did not open after the answer";

  // Every record the killed program stored, and at most the one it had no time to print.
  ASSERT_GE(gSurvey.records.count, static_cast<int>(recorded.size()));
  EXPECT_LE(gSurvey.records.count, static_cast<int>(recorded.size()) + 1);
  const RecordStore& store = gSurvey.records;
  for (const PrintedRecord& r : recorded) {
    const int i = r.index;
    EXPECT_EQ(store.time[i], r.time) << "record " << i;
    EXPECT_EQ(store.latitude[i], r.latitude) << "record " << i;
    EXPECT_EQ(store.longitude[i], r.longitude) << "record " << i;
    for (int c = 0; c < kChannels; ++c) EXPECT_EQ(store.reading[c][i], r.reading[c]) << "record " << i;
    EXPECT_EQ(store.flags[i], r.flags) << "record " << i;
    EXPECT_EQ(store.inputNumber[i], r.input) << "record " << i;
  }
  EXPECT_TRUE(TestState(STATE_CHANGED)) << "recovered records are unsaved";
  EXPECT_EQ(frame->windowTitle(), "ORVANE");
  EXPECT_TRUE(QFile::exists(QString::fromStdString(gPaths.journalFile))) << "kept until saved";

  // Exit without saving: the records are not offered again.
  auto save = AnswerNextBox(QMessageBox::No);
  frame->CarryOutCommand(CMD_EXIT);
  EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }, 10000));
  EXPECT_EQ(save->text, "Current data has changed\nSave data ?");
  EXPECT_FALSE(QFile::exists(QString::fromStdString(gPaths.journalFile)));
}

}  // namespace
}  // namespace orvane
