/*
 * Runs the orvane-sim tool as a child process and reads the device path it prints as its first
 * line on stdout. The test then points the "PC Port" setting at that path and opens the controller
 * link. It checks that one command brings back a reading, stops the tool with SIGTERM and expects
 * a clean exit status of 0.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "controller/command_set.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "test_environment.h"
#include "wait_until.h"

namespace orvane {
namespace {

using test::WaitUntil;

using SimToolTest = test::CoreTest;

// The orvane-sim tool in a process of its own, with the program's link as the other end.
TEST_F(SimToolTest, AnotherProgramTalksToTheToolThroughTheDevicePathItPrints) {
  int out[2];
  ASSERT_EQ(pipe(out), 0);
  const pid_t tool = fork();
  ASSERT_GE(tool, 0);
  if (tool == 0) {
    dup2(out[1], STDOUT_FILENO);
    close(out[0]);
    // execl returns only on failure; _exit(127) then ends the child without running atexit
    // handlers or flushing the stdio buffers it inherited from the test.
    execl(ORVANE_SIM_TOOL, "orvane-sim", static_cast<char*>(nullptr));
    _exit(127);
  }
  // Closing the parent's write end means the read below sees end of file if the tool dies before
  // printing, instead of blocking forever.
  close(out[1]);
  std::FILE* printed = fdopen(out[0], "r");
  char line[256] = "";
  ASSERT_NE(std::fgets(line, sizeof line, printed), nullptr);
  std::string device(line);
  while (!device.empty() && device.back() == '\n') device.pop_back();
  EXPECT_EQ(device.rfind("/dev/", 0), 0u) << device;

  WriteSetting("Port", "PC Port", device.c_str());
  ASSERT_EQ(OpenControllerPort(), 1);
  ASSERT_EQ(SendCommand(cmd::kOutputOn), 1);
  WaitUntil([] { return SnapshotCurrent().freshness > 0; });
  EXPECT_EQ(SnapshotCurrent().freshness, 10);
  EXPECT_EQ(CloseControllerPort(), 1);

  kill(tool, SIGTERM);
  int status = 0;
  ASSERT_EQ(waitpid(tool, &status, 0), tool);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  std::fclose(printed);
}

}  // namespace
}  // namespace orvane
