/*
 * Checks the status line, the file name shown for a path, and the busy pointer against the test
 * shell. The shell records each status text and each busy-pointer change. The busy count is raised
 * and lowered by SetBusy, either directly or through BusyGuard, and the pointer changes only when
 * the count leaves or returns to 0. The thread tests show that a status text sent from another
 * thread blocks until the user interface shows it. They also show it is released once that
 * interface's shell is uninstalled or replaced.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "base/busy.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "test_environment.h"

namespace orvane {
namespace {

using StatusLineTest = test::CoreTest;

TEST_F(StatusLineTest, LongTextsAreCutAt255Characters) {
  const std::string text(300, 'x');
  StatusMessage("%s", text.c_str());
  // A 300-character text comes back as exactly 255 characters; short formatted texts pass
  // unchanged.
  EXPECT_EQ(shell.LastStatus(), std::string(255, 'x'));
  StatusMessage("%d records, %s", 12, "ok");
  EXPECT_EQ(shell.LastStatus(), "12 records, ok");
}

TEST_F(StatusLineTest, DisplayFileNameShowsTheNameOrTheWholePath) {
  struct Case {
    const char* legend;
    bool showPath;
    const char* path;
    const char* shown;
  } cases[] = {
      {"path, option off", false, "/home/survey/day1.DAT", "day1.DAT"},
      {"name without folder", false, "day1.DAT", "day1.DAT"},
      {"path written elsewhere", false, "C:\\Surveys\\day1.DAT", "day1.DAT"},
      {"empty", false, "", ""},
      {"path, option on", true, "/home/survey/day1.DAT", "/home/survey/day1.DAT"},
  };
  for (const Case& c : cases) {
    // STATE_SHOW_PATH is set or cleared per case, so no case depends on the one before it.
    SetStateIf(STATE_SHOW_PATH, c.showPath);
    EXPECT_EQ(DisplayFileName(c.path), c.shown) << c.legend;
  }
}

TEST_F(StatusLineTest, BusyPointerFollowsTheNestingCount) {
  EXPECT_EQ(SetBusy(1), 1);
  // The second nested start raises the count to 2 but records no pointer change; only the 0-to-1
  // step did.
  EXPECT_EQ(SetBusy(1), 2);
  EXPECT_EQ(SetBusy(0), 1);
  EXPECT_EQ(shell.BusyPointer(), std::vector<bool>({true})) << "still busy after one of two ends";
  EXPECT_EQ(SetBusy(0), 0);
  EXPECT_EQ(shell.BusyPointer(), std::vector<bool>({true, false}));
  EXPECT_EQ(SetBusy(0), 0) << "never below 0";
  // Arguments other than 0 and 1 give -1.
  EXPECT_EQ(SetBusy(2), -1);
  EXPECT_EQ(SetBusy(-1), -1);
  EXPECT_EQ(shell.BusyPointer().size(), 2u) << "no change after the count stayed at 0";
}

TEST_F(StatusLineTest, BusyGuardEndsTheBusyStateOnEveryWayOut) {
  const auto work = [](bool early) {
    BusyGuard busy;
    if (early) return 1;
    BusyGuard nested;
    return 2;
  };
  EXPECT_EQ(work(true), 1);
  EXPECT_EQ(work(false), 2);
  // Each call adds one true on entry and one false on exit; the nested guard only moves the count
  // between 1 and 2.
  EXPECT_EQ(shell.BusyPointer(), std::vector<bool>({true, false, true, false}));
  EXPECT_EQ(SetBusy(0), 0);
}

TEST_F(StatusLineTest, TextsFromAnotherThreadAreShownInOrderBeforeTheCallReturns) {
  std::thread reader([this] {
    for (int i = 0; i < 100; ++i) {
      StatusMessage("reader %d", i);
      // The text is already shown when StatusMessage returns on the other thread, so the check
      // sits right after the call.
      ASSERT_EQ(shell.LastStatus(), "reader " + std::to_string(i));
    }
  });
  reader.join();
  const auto shown = shell.Status();
  ASSERT_EQ(shown.size(), 100u);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(shown[i], "reader " + std::to_string(i));
}

// A user-interface thread that has stopped taking events: the wake-up it is sent is never
// acted on, as happens once the program is ending.
class EndedUiShell final : public NullShell {
 public:
  // Drops the wake-up, so a text queued for this shell is never taken off the queue.
  void WakeStatusRelay() override {}
};

TEST_F(StatusLineTest, ATextFromAnotherThreadNeverWaitsOnAUserInterfaceThatHasGone) {
  struct Case {
    const char* legend;
    bool replacedByAnotherShell;  // else the windows went and no shell is left
  } cases[] = {
      {"the windows are destroyed", false},
      {"another shell takes over", true},
  };
  for (const Case& c : cases) {
    EndedUiShell ended;
    InstallShell(&ended);
    auto sent = std::async(std::launch::async, [] { StatusMessage("<< PC port error >>"); });
    // After 50 ms the sender must still be blocked, since the installed shell may yet show its
    // text.
    EXPECT_EQ(sent.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout)
        << c.legend << ": the text waits while the user interface may still show it";
    // Uninstalling the shell, or installing another, has to release the blocked sender.
    InstallShell(c.replacedByAnotherShell ? &shell : nullptr);
    const bool returned = sent.wait_for(std::chrono::seconds(2)) == std::future_status::ready;
    // If the sender is still stuck, draining the relay frees it so the future's wait cannot hang
    // the test.
    if (!returned) DrainStatusRelay();  // lets the sender go, so the test can end
    sent.wait();
    EXPECT_TRUE(returned) << c.legend;
    auto later = std::async(std::launch::async, [] { StatusMessage("No communications from controller"); });
    EXPECT_EQ(later.wait_for(std::chrono::seconds(2)), std::future_status::ready)
        << c.legend << ": nor does a text sent afterwards";
    later.wait();
    InstallShell(&shell);
  }
  // Only the text sent after the switch reaches the test shell; the first one is dropped in both
  // cases.
  EXPECT_EQ(shell.Status(), std::vector<std::string>{"No communications from controller"})
      << "the text for the gone windows is dropped; the new shell shows only its own";
}

}  // namespace
}  // namespace orvane
