// The end of a session that nobody ends from the menu: a termination signal, or the
// display going away. The program ends through its exit steps ("OP 0" to the controller,
// the port closed, the layout written) and asks nothing, since nobody may be there.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <string>

#include "base/state_word.h"
#include "child_process.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "ui/app/frame_window.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"
#include "ui/app/termination_signals.h"
#include "virtual_display.h"

namespace orvane {
namespace {

class ProgramEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(controller.Ok());
    test::UseOwnHome(folder.path().toStdString());
    controller.UseAsPort();
  }

  // Whether the program sends that command within timeoutMs, whatever comes before it
  // (the sign-on text, the accessory set-up, the keep-alive). The program's event loop
  // turns meanwhile, for when it runs in this process.
  bool Sends(const std::string& command, int timeoutMs = 5000) {
    return QTest::qWaitFor([&] { return controller.ReadFrame(5) == command; }, timeoutMs);
  }

  // The environment of the built program: this test's settings and capture journal, a single-instance socket
  // of its own, so a copy a person runs on this machine meanwhile does not interfere.
  std::map<std::string, std::string> ProgramEnvironment(const std::string& display) const {
    std::map<std::string, std::string> environment = test::OwnHomeEnvironment(folder.path().toStdString());
    environment["DISPLAY"] = display;
    environment["QT_QPA_PLATFORM"] = display.empty() ? "offscreen" : "xcb";
    return environment;
  }

  // The keys only the exit steps write.
  static bool LayoutWritten() {
    return ReadSettingText("Main window", "Show listing", "-") == "1" &&
           ReadSettingText("Main window", "Maximised", "-") == "0";
  }

  QTemporaryDir folder;
  test::PtyPeer controller;
};

// In this process: the frame, a survey not saved, and a signal as the session ends.
TEST_F(ProgramEndTest, ATerminationSignalEndsTheProgramThroughItsExitStepsWithoutAQuestion) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(strsignal(signal));
    QPointer<ui::FrameWindow> frame = ui::StartUp();
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
    }
    ASSERT_TRUE(Sends("OP 1"));
    gSurvey.records.count = 2;
    SetState(STATE_CHANGED);  // a question would wait for a person forever
    bool asked = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        asked = true;
        box->reject();
      }
    });
    watch.start(10);
    struct sigaction before;
    {
      ui::TerminationSignals terminations;
      QObject::connect(&terminations, &ui::TerminationSignals::EndRequested, frame,
                       &ui::FrameWindow::EndBySystem);
      raise(signal);
      EXPECT_TRUE(Sends("OP 0"));
      EXPECT_TRUE(QTest::qWaitFor([&] { return frame.isNull(); }));
      sigaction(signal, nullptr, &before);
      EXPECT_EQ(before.sa_handler, SIG_DFL) << "a second signal ends the program at once";
    }
    EXPECT_FALSE(asked);
    EXPECT_TRUE(LayoutWritten());
    EXPECT_EQ(ScanCaptureJournal().records, 2)
        << "the records nobody was asked about come back at the next start";
    DiscardCaptureJournal();
    WriteSetting("Main window", "Maximised", "-");
    gSurvey.records.count = 0;
    ClearState(STATE_CHANGED);
  }
}

// The built program, offscreen, ended by a signal as a desktop session ends it.
TEST_F(ProgramEndTest, TheProgramEndsOnSigtermThroughItsExitSteps) {
  test::ChildProcess program;
  ASSERT_TRUE(program.Start(ORVANE_PROGRAM, {}, ProgramEnvironment(""),
                            folder.filePath("program.log").toStdString()));
  ASSERT_TRUE(Sends("OP 1", 10000));
  program.Signal(SIGTERM);
  EXPECT_TRUE(Sends("OP 0"));
  int status = -1;
  ASSERT_TRUE(program.WaitForExit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_TRUE(LayoutWritten());
}

// The built program on a display that goes away: the window system's library ends the
// program, which still says goodbye to the controller and writes its layout.
TEST_F(ProgramEndTest, TheProgramEndsThroughItsExitStepsWhenItsDisplayGoes) {
  if (const std::string why = test::VirtualDisplay::Unavailable(""); !why.empty()) GTEST_SKIP() << why;
  test::VirtualDisplay display;
  ASSERT_TRUE(display.Start(""));
  test::ChildProcess program;
  ASSERT_TRUE(program.Start(ORVANE_PROGRAM, {}, ProgramEnvironment(display.Name()),
                            folder.filePath("program.log").toStdString()));
  ASSERT_TRUE(Sends("OP 1", 10000));
  display.Kill();
  EXPECT_TRUE(Sends("OP 0"));
  ASSERT_TRUE(program.WaitForExit(5000)) << "the program hangs once its display has gone";
  EXPECT_TRUE(LayoutWritten());
}

// The same with the simulated controller, which goes as the program ends and so reports
// a port error from the reader thread just then: the program must not wait for the
// windows to show it.
TEST_F(ProgramEndTest, TheProgramOnTheSimulatedControllerEndsWhenItsDisplayGoes) {
  if (const std::string why = test::VirtualDisplay::Unavailable(""); !why.empty()) GTEST_SKIP() << why;
  WriteSetting("Port", "PC Port", "DEMO");
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    test::VirtualDisplay display;
    ASSERT_TRUE(display.Start(""));
    test::ChildProcess program;
    ASSERT_TRUE(program.Start(ORVANE_PROGRAM, {}, ProgramEnvironment(display.Name()),
                              folder.filePath("program.log").toStdString()));
    QTest::qWait(1500);  // the simulated controller reports
    display.Kill();
    ASSERT_TRUE(program.WaitForExit(5000)) << "the program hangs once its display has gone";
  }
}

}  // namespace
}  // namespace orvane
