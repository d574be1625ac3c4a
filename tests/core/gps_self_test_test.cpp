/*
 * Tests how a controller "ET" self-test reply becomes status lines and an information box. The
 * text after the keyword holds a receiver type and a failure code. Type 0 means no GPS
 * communication; types 6 and 8 are read against their own failure tables; anything else produces
 * nothing. The box appears only while gLink.gpsDialogOpen is set, and the returned result differs
 * between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controller/link.h"
#include "controller/reply_handler.h"
#include "test_environment.h"

namespace orvane {
namespace {

using Texts = std::vector<std::string>;

// One reply and everything it should produce: the result, the status lines and the box text, if
// any.
struct SelfTestCase {
  const char* legend;
  const char* text;  // after the "ET" keyword
  bool dialogOpen;
  int result;
  Texts status;
  const char* box;  // nullptr: no box
};

class GpsSelfTestTest : public test::CoreTest {
 protected:
  void TearDown() override {
    // Reset because Check sets this global flag and later tests would otherwise inherit it.
    gLink.gpsDialogOpen = false;
    CoreTest::TearDown();
  }

  // Forget runs first so the status and boxes checked belong to this reply alone.
  void Check(const SelfTestCase& c) {
    shell.Forget();
    gLink.gpsDialogOpen = c.dialogOpen;
    EXPECT_EQ(ReportGpsSelfTest(c.text), c.result) << c.legend;
    EXPECT_EQ(shell.Status(), c.status) << c.legend;
    const auto boxes = shell.Messages();
    if (c.box == nullptr) {
      EXPECT_TRUE(boxes.empty()) << c.legend;
      return;
    }
    ASSERT_EQ(boxes.size(), 1u) << c.legend;
    EXPECT_EQ(boxes[0].text, c.box) << c.legend;
    EXPECT_EQ(boxes[0].owner, Owner::GpsDialog) << c.legend;
    EXPECT_EQ(boxes[0].icon, Icon::Information) << c.legend;
    // Posted boxes let the reply handler return at once, without blocking the reader thread on a
    // user click.
    EXPECT_TRUE(boxes[0].posted) << c.legend << ": the reader thread must never wait on a box";
  }
};

TEST_F(GpsSelfTestTest, OutcomesWithAndWithoutTheDialog) {
  // A missing failure code makes a reply neither a pass nor a failure. So does a value of 2^32 or
  // more; 4294967302 is 2^32 + 6, and it must not wrap around to type 6.
  const SelfTestCase cases[] = {
      {"no GPS comms",
       " 0 0",
       true,
       0,
       {"GPS self test failed (No GPS comms)"},
       "GPS self test failed\nNo communications with GPS"},
      {"no GPS comms, no code",
       " 0",
       true,
       0,
       {"GPS self test failed (No GPS comms)"},
       "GPS self test failed\nNo communications with GPS"},
      {"no GPS comms, dialog closed", " 0 0", false, 0, {"GPS self test failed (No GPS comms)"}, nullptr},
      {"six channels pass", " 6 0", true, 1, {"GPS self test passed"}, "GPS self test passed"},
      {"eight channels pass, dialog closed", " 8 0", false, 1, {"GPS self test passed"}, nullptr},
      {"failure, dialog closed", " 8 1", false, 0, {"GPS self test failed (Code 0x0001)"}, nullptr},
      {"unknown receiver type", " 7 5", true, 0, {}, nullptr},
      {"unknown receiver type passing", " 7 0", true, 0, {}, nullptr},
      {"nothing at all", "", true, 0, {}, nullptr},
      {"not a number", " x", true, 0, {}, nullptr},
      {"failure code missing: not a pass", " 6", true, 0, {}, nullptr},
      {"failure code past 32 bits: missing, not a pass", " 6 4294967296", true, 0, {}, nullptr},
      {"receiver type past 32 bits", " 4294967302 0", true, 0, {}, nullptr},
  };
  for (const SelfTestCase& c : cases) Check(c);
}

TEST_F(GpsSelfTestTest, FailureLinesFollowTheReceiverTables) {
  // The status line shows the code as four upper-case hexadecimal digits, for example 49152 as
  // 0xC000. For type 8, the antenna-short bit hides the open-circuit bit. For type 6, 0x3FFF sets
  // fourteen bits but yields twelve lines, because the two ROM bits give one line and the two RAM
  // bits give one line. Unlisted bits add no line, but still leave the header.
  const SelfTestCase cases[] = {
      {"type 8 antenna short hides open circuit",
       " 8 49152",
       true,
       1,
       {"GPS self test failed (Code 0xC000)"},
       "GPS self test failure(s):\n\nAntenna short\n"},
      {"type 8 open circuit alone",
       " 8 16384",
       true,
       1,
       {"GPS self test failed (Code 0x4000)"},
       "GPS self test failure(s):\n\nAntenna open circuit\n"},
      {"type 6 either ROM bit gives one line",
       " 6 384",
       true,
       1,
       {"GPS self test failed (Code 0x0180)"},
       "GPS self test failure(s):\n\nRead only memory (ROM)\n"},
      {"type 6 RAM high bit",
       " 6 1024",
       true,
       1,
       {"GPS self test failed (Code 0x0400)"},
       "GPS self test failure(s):\n\nRandom access memory (RAM)\n"},
      {"type 6 every listed bit",
       " 6 16383",
       true,
       1,
       {"GPS self test failed (Code 0x3FFF)"},
       "GPS self test failure(s):\n\n"
       "Channel 1 correlation test\nChannel 2 correlation test\nChannel 3 correlation test\n"
       "Channel 4 correlation test\nChannel 5 correlation test\nChannel 6 correlation test\n"
       "1 KHz presence\nRead only memory (ROM)\nRandom access memory (RAM)\nEEPROM\nDCXO SPI Comm\n"
       "Real time clock communications or time\n"},
      {"type 8 every bit",
       " 8 65535",
       true,
       1,
       {"GPS self test failed (Code 0xFFFF)"},
       "GPS self test failure(s):\n\n"
       "Channel 1 correlation test\nChannel 2 correlation test\nChannel 3 correlation test\n"
       "Channel 4 correlation test\nChannel 5 correlation test\nChannel 6 correlation test\n"
       "Channel 7 correlation test\nChannel 8 correlation test\n"
       "1 KHz presence\nRead only memory (ROM)\nRandom access memory (RAM)\nTemprature sensor\n"
       "Real time clock communications or time\nAntenna short\n"},
      {"type 6 channel bits stop at six",
       " 6 192",
       true,
       1,
       {"GPS self test failed (Code 0x00C0)"},
       "GPS self test failure(s):\n\n1 KHz presence\nRead only memory (ROM)\n"},
      {"type 8 unlisted bit gives no line",
       " 8 2048",
       true,
       1,
       {"GPS self test failed (Code 0x0800)"},
       "GPS self test failure(s):\n\n"},
      {"type 6 unlisted bit gives no line",
       " 6 32768",
       true,
       1,
       {"GPS self test failed (Code 0x8000)"},
       "GPS self test failure(s):\n\n"},
  };
  for (const SelfTestCase& c : cases) Check(c);
}

}  // namespace
}  // namespace orvane
