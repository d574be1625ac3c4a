/*
 * Drives the DEMO port setting through the real open, send, reader-thread and close paths. The
 * test opens it, turns output on, polls the shared current-reading snapshot until position and
 * channel 0 readings arrive, then closes and checks that a second open also succeeds. Status lines
 * shown by the test shell are checked at each step.
 */
#include <gtest/gtest.h>

#include "controller/command_set.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "test_environment.h"
#include "wait_until.h"

namespace orvane {
namespace {

using test::WaitUntil;

using DemoLinkTest = test::CoreTest;

// The built-in simulated controller through the real serial code and reader thread.
TEST_F(DemoLinkTest, DemoPortDeliversLiveReadingsAndPosition) {
  WriteSetting("Port", "PC Port", "DEMO");
  ASSERT_EQ(OpenControllerPort(), 1);
  EXPECT_TRUE(shell.SawStatus("Port opened"));
  EXPECT_TRUE(shell.SawStatus("DEMO opened"));
  // Output is switched on before waiting, as the readings polled for below are expected only once
  // it is on.
  ASSERT_EQ(SendCommand(cmd::kOutputOn), 1);

  CurrentReading current{};
  // SnapshotCurrent copies the data the reader thread fills in, so polling a copy never reads
  // half-updated fields.
  WaitUntil([&] {
    current = SnapshotCurrent();
    return current.freshness > 0 && current.latitude != 0 && current.reading[0] != 0;
  });
  // A freshly received reading is expected to carry a freshness of exactly 10.
  EXPECT_EQ(current.freshness, 10);
  EXPECT_NE(current.latitude, 0);
  EXPECT_NE(current.longitude, 0);
  EXPECT_NE(current.reading[0], 0);
  // No demo frame may be rejected as invalid along the way.
  EXPECT_FALSE(shell.SawStatus("Received invalid data from controller"));

  EXPECT_EQ(CloseControllerPort(), 1);
  EXPECT_EQ(shell.LastStatus(), "Port closed");
  EXPECT_FALSE(PortIsOpen());

  // Reopening after close checks that the demo controller can be served again.
  ASSERT_EQ(OpenControllerPort(), 1) << "the demo controller serves a second opening";
  EXPECT_EQ(CloseControllerPort(), 1);
}

}  // namespace
}  // namespace orvane
