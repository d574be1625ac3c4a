#include "controller/link.h"

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_init.h"
#include "app/recording_engine.h"
#include "base/state_word.h"
#include "controller/serial_device.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "pty_peer.h"
#include "sim/sim_pty.h"
#include "test_environment.h"
#include "wait_until.h"

namespace orvane {
namespace {

using test::WaitUntil;

using test::PtyPeer;

const std::string kSignOn = "\n\rORVANE (Software)\r\nCopyright (C) ZEMTRA. All rights reserved.\n\r";

void SetFreshness(int32_t seconds) {
  std::lock_guard guard(gReading.lock);
  gReading.current.freshness = seconds;
}

class LinkTest : public test::CoreTest {
 protected:
  // Opens the port on the peer and takes the sign-on text off the line.
  void OpenOnPeer() {
    ASSERT_TRUE(peer.Ok());
    peer.UseAsPort();
    ASSERT_EQ(OpenControllerPort(), 1);
    ASSERT_EQ(peer.ReadBytes(kSignOn.size()), kSignOn);
  }

  int CountStatus(const std::string& text) const {
    const auto texts = shell.Status();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  bool WaitForStatus(const std::string& text) {
    return WaitUntil([&] { return shell.SawStatus(text); });
  }

  void Tick(int times) {
    for (int i = 0; i < times; ++i) LinkTick();
  }

  PtyPeer peer;
};

TEST_F(LinkTest, OpenConfiguresReportsSignsOnAndAsksForTheConfiguration) {
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  ASSERT_EQ(OpenControllerPort(), 1);
  EXPECT_TRUE(PortIsOpen());
  EXPECT_EQ(peer.ReadBytes(kSignOn.size()), kSignOn);
  EXPECT_EQ(shell.Status(), (std::vector<std::string>{peer.SlavePath() + " opened", "Port opened"}));
  EXPECT_EQ(shell.FrameRequests(), std::vector<int>{3});
  EXPECT_EQ(gLink.silence, 12);
}

TEST_F(LinkTest, OpenFailsForNamesThatReachNoDevice) {
  const char* names[] = {
      "/dev/orvane-no-such-port",  // a path that does not exist
      "/dev/null",                 // a device that is no serial line
      "LPT1",                      // no device name at all
      "COM0",                      // ports count from 1
  };
  for (const char* name : names) {
    shell.Forget();
    WriteSetting("Port", "PC Port", name);
    EXPECT_EQ(OpenControllerPort(), 0) << name;
    EXPECT_FALSE(PortIsOpen()) << name;
    EXPECT_EQ(shell.Status(), std::vector<std::string>{"<< PC port error >>"}) << name;
    EXPECT_TRUE(shell.FrameRequests().empty()) << name;
  }
}

TEST_F(LinkTest, CloseSendsOutputOffAndReports) {
  OpenOnPeer();
  EXPECT_EQ(CloseControllerPort(), 1);
  EXPECT_EQ(peer.ReadBytes(9), "#OP 0:7E\r");
  EXPECT_EQ(shell.LastStatus(), "Port closed");
  EXPECT_FALSE(PortIsOpen());
  EXPECT_EQ(SendCommand("KA"), 0);
  EXPECT_EQ(peer.ReadQuiet(), "");
}

TEST_F(LinkTest, CloseWithoutAnOpenPortSendsNothing) {
  ASSERT_TRUE(peer.Ok());
  EXPECT_EQ(CloseControllerPort(), 1);
  EXPECT_EQ(peer.ReadQuiet(), "");
  EXPECT_TRUE(shell.Status().empty());
}

TEST_F(LinkTest, PortReopensAfterClose) {
  OpenOnPeer();
  ASSERT_EQ(CloseControllerPort(), 1);
  EXPECT_EQ(peer.ReadFrame(), "OP 0");
  OpenOnPeer();                        // the exclusive claim went with the close
  ASSERT_EQ(OpenControllerPort(), 1);  // open while open: closed first, then opened again
  EXPECT_EQ(peer.ReadFrame(), "OP 0");
  EXPECT_EQ(peer.ReadBytes(kSignOn.size()), kSignOn);
}

TEST_F(LinkTest, SendCommandWritesOneWholeFramePerBody) {
  OpenOnPeer();
  struct Row {
    std::string body;
    int result;
    std::string bytes;  // what the controller receives
  };
  const Row rows[] = {
      {"OP 1", 1, "#OP 1:20\r"},                                          // nine bytes
      {"OP 0", 1, "#OP 0:7E\r"},                                          //
      {"KA", 1, "#KA:A0\r"},                                              //
      {"NA", 1, "#NA:5F\r"},                                              //
      {"A#B", 1, "#A B:A1\r"},                                            // "#" sent as a space
      {"A\rB", 1, "#A B:A1\r"},                                           // CR sent as a space
      {std::string(122, 'x'), 1, PtyPeer::Frame(std::string(122, 'x'))},  // the longest body
      {std::string(123, 'x'), 0, ""},                                     // refused, nothing sent
      {"", 0, ""},                                                        //
  };
  for (const Row& row : rows) {
    EXPECT_EQ(SendCommand(row.body.c_str()), row.result) << row.body.size() << " characters";
    EXPECT_EQ(peer.ReadBytes(row.bytes.size()), row.bytes);
  }
  EXPECT_EQ(SendCommand(nullptr), 0);
  EXPECT_EQ(peer.ReadQuiet(), "");
}

TEST_F(LinkTest, InvalidLinesAreAnsweredWithNotAccepted) {
  OpenOnPeer();
  struct Row {
    std::string line;
    const char* legend;
  };
  const Row rows[] = {
      {"\r", "empty line"},
      {"\n" + PtyPeer::Frame("KA"), "LF before the frame"},
      {"#KA:A1\r", "wrong checksum"},
      {"KA:A0\r", "no #"},
      {"#KA\r", "too short"},
      {"#KA;A0\r", "no colon"},
      {"#ST GK:A \r", "checksum digit not hexadecimal"},
  };
  for (const Row& row : rows) {
    shell.Forget();
    peer.Write(row.line);
    EXPECT_EQ(peer.ReadBytes(7), "#NA:5F\r") << row.legend;
    EXPECT_TRUE(WaitForStatus("Received invalid data from controller")) << row.legend;
  }
}

TEST_F(LinkTest, ValidFramesReachTheReplyHandlerInOrder) {
  OpenOnPeer();
  peer.WriteFrame("ST AA", true);                                   // checksum "de"
  peer.Write(PtyPeer::Frame("ST one") + PtyPeer::Frame("ST two"));  // one chunk
  peer.Write("#ST spl");                                            // a frame in two pieces
  ASSERT_TRUE(WaitForStatus("Controller: two"));
  EXPECT_FALSE(shell.SawStatus("Controller: split"));
  peer.Write("it:42\r");
  ASSERT_TRUE(WaitForStatus("Controller: split"));
  EXPECT_EQ(shell.Status(),
            (std::vector<std::string>{peer.SlavePath() + " opened", "Port opened", "Controller: AA",
                                      "Controller: one", "Controller: two", "Controller: split"}));
  EXPECT_EQ(peer.ReadQuiet(), "");  // no "NA" for any of them
}

TEST_F(LinkTest, AssembleLinesCutsChunksIntoLines) {
  const std::string invalid = "Received invalid data from controller";
  const std::string overflow = "<< Port Overflow >>";
  struct Row {
    const char* legend;
    std::vector<std::string> chunks;
    std::vector<std::string> status;
  };
  const Row rows[] = {
      {"two frames in one chunk",
       {PtyPeer::Frame("ST one") + PtyPeer::Frame("ST two")},
       {"Controller: one", "Controller: two"}},
      {"a frame split over chunks", {"#ST sp", "lit:", "42\r"}, {"Controller: split"}},
      {"the rest after a CR waits",
       {PtyPeer::Frame("ST a") + "#ST b", ":AD\r"},
       {"Controller: a", "Controller: b"}},
      {"lower-case digits", {PtyPeer::Frame("ST AA", true)}, {"Controller: AA"}},
      {"a NUL ends the chunk",
       {PtyPeer::Frame("ST a") + std::string(1, '\0') + PtyPeer::Frame("ST b")},
       {"Controller: a"}},
      {"empty line", {"\r"}, {invalid}},
      {"LF first", {"\n" + PtyPeer::Frame("ST a")}, {invalid}},
      {"1023 characters fit, one more overflows", {std::string(1023, 'x'), "\r"}, {overflow, invalid}},
      {"an oversized chunk is taken in slices",
       {std::string(2000, 'x') + "\r" + PtyPeer::Frame("ST end")},
       {overflow, invalid, "Controller: end"}},
      {"a very long run overflows on every slice",
       {std::string(4000, 'x'), PtyPeer::Frame("ST end")},
       {overflow, overflow, overflow, invalid}},
  };
  for (const Row& row : rows) {
    ResetLinkState();
    shell.Forget();
    for (const std::string& chunk : row.chunks) AssembleLines(chunk.data(), chunk.size());
    EXPECT_EQ(shell.Status(), row.status) << row.legend;
  }
}

TEST_F(LinkTest, LongRunWithoutCrIsDroppedAsOverflow) {
  OpenOnPeer();
  peer.Write(std::string(1500, 'x') + "\r" + PtyPeer::Frame("ST end"));
  ASSERT_TRUE(WaitForStatus("Controller: end"));
  EXPECT_GE(CountStatus("<< Port Overflow >>"), 1);
  EXPECT_EQ(CountStatus("Received invalid data from controller"), 1);  // what was left of the run
  EXPECT_EQ(peer.ReadQuiet(), "#NA:5F\r");
}

TEST_F(LinkTest, NotAcceptedResendsTheLastFrameAtMostFiveTimes) {
  OpenOnPeer();
  ASSERT_EQ(SendCommand("OP 1"), 1);
  ASSERT_EQ(peer.ReadFrame(), "OP 1");
  for (int resend = 1; resend <= 5; ++resend) {
    peer.WriteFrame("NA");
    EXPECT_EQ(peer.ReadBytes(9), "#OP 1:20\r") << "resend " << resend;
  }
  peer.WriteFrame("NA");
  EXPECT_EQ(peer.ReadQuiet(), "");  // the sixth "NA" is not answered

  ASSERT_EQ(SendCommand("KA"), 1);  // a new frame starts a new count
  EXPECT_EQ(peer.ReadFrame(), "KA");
  peer.WriteFrame("NA");
  EXPECT_EQ(peer.ReadFrame(), "KA");
}

TEST_F(LinkTest, KeepAliveGoesOutAfterFiveTicksWithoutAFrame) {
  OpenOnPeer();
  SetFreshness(100);  // fresh readings: no "OP 1" on the ticks
  Tick(5);
  EXPECT_EQ(peer.ReadQuiet(), "#KA:A0\r");  // on the fifth tick, none before
  Tick(2);
  ASSERT_EQ(SendCommand("MS 1"), 1);  // any frame starts the five seconds again
  EXPECT_EQ(peer.ReadFrame(), "MS 1");
  Tick(4);
  EXPECT_EQ(peer.ReadQuiet(), "");
  Tick(1);
  EXPECT_EQ(peer.ReadQuiet(), "#KA:A0\r");
}

TEST_F(LinkTest, StaleReadingsRepaintOnceThenAskForOutputEachTick) {
  struct Row {
    bool portOpen;
    bool plotCurrent;  // "Plot Current Position"
    std::string sent;  // on the two ticks after the readings went stale
    size_t repaints;   // when they went stale
  };
  const Row rows[] = {
      {true, false, "#OP 1:20\r#OP 1:20\r", 1},  // Listing footer only
      {true, true, "#OP 1:20\r#OP 1:20\r", 2},   // and the plot area
      {false, true, "", 2},                      // nothing to send on, views still go stale
  };
  for (const Row& row : rows) {
    if (row.portOpen && !PortIsOpen()) OpenOnPeer();
    if (!row.portOpen) CloseControllerPort();
    peer.ReadQuiet(50);
    SetStateIf(STATE_PLOT_CURRENT_POSITION, row.plotCurrent);
    SetFreshness(2);
    shell.Forget();
    Tick(1);
    EXPECT_TRUE(shell.Repaints().empty());
    Tick(1);
    const auto repaints = shell.Repaints();
    ASSERT_EQ(repaints.size(), row.repaints);
    EXPECT_EQ(repaints[0].view, View::Listing);
    EXPECT_EQ(repaints[0].area, Area::ListingCurrentValues);
    EXPECT_TRUE(repaints[0].erase);
    if (row.repaints == 2) {
      EXPECT_EQ(repaints[1].view, View::Plot);
      EXPECT_EQ(repaints[1].area, Area::PlotMap);
      EXPECT_TRUE(repaints[1].erase);
    }
    EXPECT_EQ(peer.ReadQuiet(), "");  // nothing on the tick that made them stale
    Tick(2);
    EXPECT_EQ(peer.ReadQuiet(), row.sent);
    EXPECT_EQ(shell.Repaints().size(), row.repaints);  // once only
  }
}

TEST_F(LinkTest, SilenceIsReportedOnceUntilTheControllerIsHeardAgain) {
  OpenOnPeer();
  SetFreshness(100);
  Tick(11);
  EXPECT_EQ(CountStatus("No communications from controller"), 0);
  Tick(1);
  EXPECT_EQ(CountStatus("No communications from controller"), 1);
  Tick(20);
  EXPECT_EQ(CountStatus("No communications from controller"), 1);

  peer.WriteFrame("KA");
  ASSERT_TRUE(WaitForStatus("Communication from controller returned"));
  Tick(11);
  EXPECT_EQ(CountStatus("No communications from controller"), 1);
  Tick(1);
  EXPECT_EQ(CountStatus("No communications from controller"), 2);
}

double ProcessCpuSeconds() {
  timespec used;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

TEST_F(LinkTest, HungUpDeviceIsReportedOnceAndLeftAlone) {
  WriteSetting("Port", "Reopen when back", "0");  // port_reopen_test.cpp has it on
  OpenOnPeer();
  shell.Forget();
  peer.HangUp();
  ASSERT_TRUE(WaitForStatus("<< PC port error >>"));

  const double before = ProcessCpuSeconds();
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  EXPECT_LT(ProcessCpuSeconds() - before, 0.1);  // a reader spinning on the dead port would use it all

  EXPECT_EQ(CountStatus("<< PC port error >>"), 1);
  EXPECT_TRUE(PortIsOpen());  // until closed
  EXPECT_EQ(SendCommand("KA"), 0);
  EXPECT_EQ(ResendLastFrame(), 0);
  EXPECT_EQ(CloseControllerPort(), 1);
  EXPECT_EQ(shell.LastStatus(), "Port closed");
  EXPECT_FALSE(PortIsOpen());
}

// A USB adapter pulled out and plugged in again: the "PC Port" is a symbolic link to a
// pseudo-terminal, removed with the hang-up and made again for a new one.
class PortReopenTest : public LinkTest {
 protected:
  void PlugInAndOpen() {
    WriteSetting("Port", "PC Port", TempPath("ttyUSB0").c_str());
    WriteSetting("VSX3300", "Enable VSX3300 mode", "0");
    PlugIn();
    ASSERT_EQ(OpenControllerPort(), 1);
    CarryOutRequests();
  }
  void PlugIn() {
    adapter = std::make_unique<PtyPeer>();
    ASSERT_TRUE(adapter->Ok());
    std::filesystem::create_symlink(adapter->SlavePath(), TempPath("ttyUSB0"));
  }
  void Unplug() {
    adapter->HangUp();
    std::filesystem::remove(TempPath("ttyUSB0"));
  }
  // The frame's tick, and the requests it posted carried out as the frame window does.
  void FrameTick() {
    FrameTimerTick();
    CarryOutRequests();
  }
  void CarryOutRequests() {
    const std::vector<int> requests = shell.FrameRequests();
    for (; handled < requests.size(); ++handled) HandleFrameRequest(requests[handled]);
  }
  // The port-open sequence reached the adapter, all of it written before the tick returned:
  // the sign-on, then frames up to "OP 1".
  bool AdapterHeardOutputOn() {
    if (adapter->ReadBytes(kSignOn.size(), 0) != kSignOn) return false;
    for (std::string body = adapter->ReadFrame(0); body != "<timeout>"; body = adapter->ReadFrame(0)) {
      if (body == "OP 1") return true;
    }
    return false;
  }

  std::unique_ptr<PtyPeer> adapter;
  std::size_t handled = 0;
};

TEST_F(PortReopenTest, PulledTwiceWhileRecordingIsTakenUpAgainWithEveryRecordKept) {
  constexpr int kLostSeconds = 3;
  PlugInAndOpen();
  ASSERT_TRUE(AdapterHeardOutputOn());
  gRecording.settings.intervalSeconds = 1;
  StartRecording();
  int ticks = 0;
  for (int32_t pull = 1; pull <= 2; ++pull) {
    Unplug();
    ASSERT_TRUE(WaitUntil([&] { return CountStatus("<< PC port lost >>") == pull; }));
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int second = 1; second <= kLostSeconds; ++second, ++ticks) {
      std::this_thread::sleep_until(start + std::chrono::seconds(second));
      FrameTick();
    }
    EXPECT_LE(ProcessCpuSeconds() - cpuBefore, 0.01 * kLostSeconds) << "1 % of a core at most while lost";
    EXPECT_FALSE(PortIsOpen()) << "the name is free for the adapter to come back under";
    EXPECT_EQ(shell.Title(), "ORVANE - << PC port lost >>");

    PlugIn();
    FrameTick();  // the name is back: opened, signed on, configured, "OP 1"
    ASSERT_TRUE(AdapterHeardOutputOn()) << pull;
    EXPECT_EQ(shell.Title(), "ORVANE");
    adapter->WriteFrame("RP " + std::to_string(pull) + " 2");
    ASSERT_TRUE(WaitUntil([&] { return SnapshotCurrent().latitude == pull; }));
    FrameTick();  // the second tick after the name came back records the fresh position
    ticks += 2;
    EXPECT_EQ(gSurvey.records.latitude[gSurvey.records.count - 1], pull);
  }
  EXPECT_EQ(gSurvey.records.count, ticks) << "one record a second across both losses";
  EXPECT_EQ(ScanCaptureJournal().records, ticks);
}

TEST_F(PortReopenTest, WithReopenOffTheNameIsNotWatched) {
  WriteSetting("Port", "Reopen when back", "0");
  PlugInAndOpen();
  Unplug();
  ASSERT_TRUE(WaitForStatus("<< PC port error >>"));
  PlugIn();
  FrameTick();
  FrameTick();
  EXPECT_EQ(adapter->ReadQuiet(0), "") << "a reopen signs on within the tick";
  EXPECT_TRUE(PortIsOpen()) << "the dead device is held until the port is closed";
  EXPECT_EQ(CountStatus("<< PC port lost >>"), 0);
}

TEST_F(LinkTest, ReaderThatCannotStopIsLeftBehindSafely) {
  OpenOnPeer();
  std::unique_lock held(gReading.lock);  // the reader blocks on the readings that follow
  peer.Write(PtyPeer::Frame("ST go") + PtyPeer::Frame("RA 1 2 3 4 0"));
  ASSERT_TRUE(WaitForStatus("Controller: go"));
  shell.Forget();

  EXPECT_EQ(CloseControllerPort(), 0);  // gave up after 3 seconds
  EXPECT_FALSE(PortIsOpen());
  EXPECT_TRUE(shell.Status().empty());
  EXPECT_EQ(peer.ReadFrame(), "OP 0");
  // The stuck reader still owns the receive buffer: no new reader may start beside it.
  EXPECT_EQ(OpenControllerPort(), 0);
  EXPECT_EQ(shell.LastStatus(), "<< PC port error >>");

  held.unlock();
  ASSERT_TRUE(WaitUntil([] { return gLink.reader->stop.load() == kReaderEnded; }));
  EXPECT_EQ(SnapshotCurrent().reading[3], 4);  // it finished its work, and nothing more
  OpenOnPeer();
}

TEST_F(LinkTest, DemoNameIsServedByTheSimulatedController) {
  WriteSetting("Port", "PC Port", "DEMO");
  ASSERT_EQ(OpenControllerPort(), 1);
  EXPECT_TRUE(shell.SawStatus("DEMO opened"));
  ASSERT_EQ(SendCommand("OP 1"), 1);
  EXPECT_TRUE(WaitUntil([] { return SnapshotCurrent().freshness > 0; }, 3000));
}

TEST(PortNames, NameMapsToDevicePath) {
  struct Row {
    const char* name;
    const char* path;  // empty: no device
  };
  const Row rows[] = {
      {"/dev/ttyUSB0", "/dev/ttyUSB0"},  // a path is used as is
      {"COM1", "/dev/ttyS0"},            // the default
      {"com3", "/dev/ttyS2"},            // any case
      {"\\\\.\\COM10", "/dev/ttyS9"},    // ports from 10 on carry the device prefix
      {"\\\\.\\com12", "/dev/ttyS11"},   //
      {"COM0", ""},                      // ports count from 1
      {"COM", ""},                       //
      {"COM1x", ""},                     //
      {"COM-1", ""},                     //
      {"COM9999999", ""},                // too many digits
      {"LPT1", ""},                      //
      {"DEMO2", ""},                     //
      {"", ""},                          //
  };
  for (const Row& row : rows) EXPECT_EQ(DevicePathForPort(row.name), row.path) << row.name;
}

TEST(PortNames, DemoIsTheDeviceTheProgramInstalled) {
  SetDemoDeviceHook(nullptr);
  EXPECT_EQ(DevicePathForPort("DEMO"), "") << "without the simulated controller DEMO names no device";
  SetDemoDeviceHook([] { return std::string("/dev/pts/77"); });
  EXPECT_EQ(DevicePathForPort("DEMO"), "/dev/pts/77");
  EXPECT_EQ(DevicePathForPort("demo"), "/dev/pts/77");
  EXPECT_EQ(DevicePathForPort("DEMO "), "");
  SetDemoDeviceHook(sim::DemoControllerDevice);
}

}  // namespace
}  // namespace orvane
