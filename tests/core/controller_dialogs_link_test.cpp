// The controller's dialogs over the real link: the frames they send arrive byte for byte
// and in order, the port dialog's reopen moves the link from the simulated controller to
// a serial device and back, and the simulated controller answers a self test.

#include <string>
#include <vector>

#include "app/frame_init.h"
#include "base/frame_requests.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/ar3000a_settings.h"
#include "controller/gps_control.h"
#include "controller/gps_diff_settings.h"
#include "controller/port_selection.h"
#include "controller/vsx_settings.h"
#include "controller_dialog_fixture.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "wait_until.h"

namespace orvane {
namespace {

using test::WaitUntil;

using Texts = std::vector<std::string>;

// Readings count as fresh while the snapshot's freshness is above zero.
bool FreshReadings() { return SnapshotCurrent().freshness > 0; }

// Zeroes freshness under the readings lock, so a later FreshReadings proves that a report arrived
// after this point.
void MarkReadingsStale() {
  std::lock_guard guard(gReading.lock);
  gReading.current.freshness = 0;
}

using ControllerDialogsLinkTest = test::ControllerDialogTest;

TEST_F(ControllerDialogsLinkTest, EveryDialogsFramesArriveByteForByteInOrder) {
  OpenPort();
  // The time carries an offset of -5, and the frame carries 23 - (-5) = 28, that is hour 4 of the
  // next day. SetGpsDate takes the same time, so the last day of the year goes out as the first
  // day of the next year.
  GpsTimeFields time{"23", "30", "15", "-5"};
  GpsDateFields date{"31", "12", "2025"};
  // Positions go out in thousandths of an arc second, negative for the Negative hemisphere. For
  // example, 33*3600 + 57*60 + 12.5 = 122232.5 seconds, sent as -122232500.
  GpsPositionFields latitude{Hemisphere::Negative, "33", "57", "12.5"};
  GpsPositionFields longitude{Hemisphere::Positive, "151", "12", "0.25"};
  ASSERT_TRUE(SetGpsTime(time));
  ASSERT_TRUE(SetGpsDate(date, time));
  ASSERT_TRUE(SetGpsLatitude(latitude));
  ASSERT_TRUE(SetGpsLongitude(longitude));
  InitialiseGps();
  // AnswerNext queues the reply to the next confirmation asked, so the self test and the reset
  // both go ahead.
  shell.AnswerNext(Answer::Yes);
  SelfTestGps();
  shell.AnswerNext(Answer::Yes);
  ResetGps();
  ASSERT_TRUE(AcceptVsxBox({true, "04", "16", true, "2"}));
  ASSERT_TRUE(SetVsxChannelNow({true, "07", "16", true, "2"}));
  Ar3000aFields ar = OpenAr3000aBox();
  ar.enabled = true;
  ar.attenuator[1] = true;
  ar.mode[1] = 3;
  ar.frequency[1] = "145.5";
  shell.AnswerNext(Answer::Yes);  // VSX3300 off
  ASSERT_TRUE(AcceptAr3000aBox(ar));
  shell.AnswerNext(Answer::Yes);  // AR3000A off
  ASSERT_TRUE(AcceptGpsDiffBox({true, 3}));

  // The expected bodies, in send order. The VSX box sends mode, channel count, channel and
  // stepping. The AR3000A list carries channel 2 as set above, with mode 3 shown as "L".
  const Texts bodies = {"OT 4 30 15",
                        "OD 1 1 2026",
                        "LT -122232500",
                        "LG 544320250",
                        "OI 1",
                        "OS",
                        "OI 2",
                        "MS 1",
                        "MN 16",
                        "MC 4",
                        "MI 1",
                        "MC 7",
                        "AC T88.0W,R145.5L,T90.0W,T91.0W,4800",
                        "AS 1",
                        "GD 1 9600"};
  std::string expected;
  for (const std::string& body : bodies) expected += test::PtyPeer::Frame(body);
  // All bytes are compared as one string, so an extra, missing or reordered frame fails.
  EXPECT_EQ(peer.ReadQuiet(200), expected);
  // After the Yes answers switched both accessories off, only the GPS differential mode is left
  // set.
  EXPECT_TRUE(TestState(STATE_GPS_DIFF_MODE));
  EXPECT_FALSE(TestState(STATE_VSX_MODE | STATE_AR3000A_MODE));
}

TEST_F(ControllerDialogsLinkTest, PortChangeMovesTheLinkFromDemoToADeviceAndBack) {
  ASSERT_TRUE(peer.Ok());
  WriteSetting("Port", "PC Port", "DEMO");
  // Opening takes two requests, REQ_OPEN_PORT then REQ_PORT_OPENED, and the test handles both
  // itself.
  ASSERT_TRUE(HandleFrameRequest(REQ_OPEN_PORT));
  ASSERT_TRUE(HandleFrameRequest(REQ_PORT_OPENED));
  ASSERT_TRUE(WaitUntil(FreshReadings)) << "the simulated controller reports";

  // Choose the pty: the link closes DEMO and opens the device.
  PortChoices choices = OpenPortsBox({peer.SlavePath()});
  ASSERT_EQ(choices.names, (Texts{peer.SlavePath(), "DEMO"}));
  // The list holds the given devices followed by DEMO, and selected points at the open port, DEMO.
  ASSERT_EQ(choices.selected, 1);
  shell.Forget();
  AcceptPortsBox(choices, 0);
  // Accepting only posts REQ_OPEN_PORT; the switch happens when the test handles that request.
  ASSERT_EQ(shell.FrameRequests(), std::vector<int>{REQ_OPEN_PORT});
  ASSERT_TRUE(HandleFrameRequest(REQ_OPEN_PORT));
  EXPECT_EQ(peer.ReadBytes(std::strlen(kSignOnText)), kSignOnText);
  EXPECT_TRUE(shell.SawStatus(peer.SlavePath() + " opened"));
  ASSERT_TRUE(HandleFrameRequest(REQ_PORT_OPENED));
  // After REQ_PORT_OPENED the device receives the VSX setup frames and then "OP 1".
  EXPECT_EQ(Received(), (Texts{"MS 1", "MN 10", "MC 1", "MI 1", "OP 1"}));
  // A reading frame written by the peer must appear in the current reading, which proves the link
  // now reads the device.
  peer.WriteFrame("RA 1 2 3 4 0");
  ASSERT_TRUE(WaitUntil([] { return SnapshotCurrent().reading[3] == 4; }))
      << "the device is now the controller";

  // Choosing the open port again reopens it.
  choices = OpenPortsBox({peer.SlavePath()});
  EXPECT_EQ(choices.selected, 0);
  AcceptPortsBox(choices, choices.selected);
  ASSERT_TRUE(HandleFrameRequest(REQ_OPEN_PORT));
  // Reopening the same device first sends it "OP 0", then the sign-on again.
  EXPECT_EQ(peer.ReadFrame(), "OP 0");
  EXPECT_EQ(peer.ReadBytes(std::strlen(kSignOnText)), kSignOnText);

  // And back to DEMO: the device hears "OP 0", the simulated controller reports again.
  MarkReadingsStale();
  AcceptPortsBox(choices, 1);
  // The choice is saved as the Port setting before the reopen.
  EXPECT_EQ(ReadSettingText("Port", "PC Port", "-"), "DEMO");
  ASSERT_TRUE(HandleFrameRequest(REQ_OPEN_PORT));
  EXPECT_EQ(peer.ReadFrame(), "OP 0");
  EXPECT_TRUE(shell.SawStatus("DEMO opened"));
  ASSERT_TRUE(HandleFrameRequest(REQ_PORT_OPENED));
  EXPECT_TRUE(WaitUntil(FreshReadings));
  EXPECT_EQ(Received(), Texts{}) << "the device hears nothing more";
}

TEST_F(ControllerDialogsLinkTest, APortThatVanishedIsReportedWhenChosen) {
  ASSERT_TRUE(peer.Ok());
  const PortChoices choices = OpenPortsBox({peer.SlavePath()});
  peer.HangUp();  // unplugged while the dialog is open
  shell.Forget();
  AcceptPortsBox(choices, 0);
  // Handling still returns true; the failure shows only in the status line, and the port stays
  // closed.
  EXPECT_TRUE(HandleFrameRequest(REQ_OPEN_PORT));
  EXPECT_EQ(shell.LastStatus(), "<< PC port error >>");
  EXPECT_FALSE(PortIsOpen());
}

TEST_F(ControllerDialogsLinkTest, DemoAnswersTheSelfTestOverTheOpenDialogOnly) {
  WriteSetting("Port", "PC Port", "DEMO");
  ASSERT_TRUE(OpenControllerPort());
  OpenGpsBox(0);
  shell.AnswerNext(Answer::Yes);
  SelfTestGps();
  // Counts the boxes posted over the GPS dialog that carry the self-test result.
  auto selfTestBoxes = [this] {
    int boxes = 0;
    for (const test::MessageCall& box : shell.Messages()) {
      if (box.posted && box.owner == Owner::GpsDialog && box.text == "GPS self test passed") ++boxes;
    }
    return boxes;
  };
  ASSERT_TRUE(WaitUntil([&] { return selfTestBoxes() == 1; }));
  EXPECT_TRUE(shell.SawStatus("GPS self test passed"));

  CloseGpsBox();
  shell.Forget();
  // With the dialog closed, the result still reaches the status line but no box is posted.
  ASSERT_TRUE(SendCommand("OS"));
  ASSERT_TRUE(WaitUntil([this] { return shell.SawStatus("GPS self test passed"); }));
  EXPECT_EQ(selfTestBoxes(), 0) << "no dialog to show it over";
}

}  // namespace
}  // namespace orvane
