// A USB serial adapter pulled out while recording and plugged back in at the same name. A
// pseudo-terminal stands in for the adapter behind a symbolic link, the link being the
// "PC Port": hanging the peer up is the pull, removing the link makes the name go, a new
// peer at the same link is the replug. The link and its reader thread are real; the test
// turns the frame's one-second tick and carries out what the tick asks of the frame.

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/frame_init.h"
#include "app/recording_engine.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "pty_peer.h"
#include "test_environment.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::PtyPeer;

const std::string kSignOn = "\n\rORVANE (Software)\r\nCopyright (C) ZEMTRA. All rights reserved.\n\r";
constexpr int kLostSeconds = 3;

double ProcessCpuSeconds() {
  timespec used;
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

bool WaitFor(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

class PortReopenTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    port = TempPath("ttyUSB0");
    WriteSetting("Port", "PC Port", port.c_str());
    WriteSetting("VSX3300", "Enable VSX3300 mode", "0");
  }
  void TearDown() override {
    CloseControllerPort();
    ResetCaptureJournal();
    CoreTest::TearDown();
  }

  void PlugIn() {
    peer = std::make_unique<PtyPeer>();
    ASSERT_TRUE(peer->Ok());
    fs::create_symlink(peer->SlavePath(), port);
  }
  void Unplug() {
    peer->HangUp();
    fs::remove(port);
  }

  // The frame's tick, then the requests it posted, as the frame window carries them out.
  void Tick() {
    FrameTimerTick();
    CarryOutRequests();
  }
  void CarryOutRequests() {
    const std::vector<int> requests = shell.FrameRequests();
    for (; handled < requests.size(); ++handled) HandleFrameRequest(requests[handled]);
  }

  // The port-open sequence reached the controller: the sign-on, then frames up to "OP 1".
  // Opening and its requests are done when the tick returns, so nothing has to be waited for.
  bool PeerHeardOutputOn() {
    if (peer->ReadBytes(kSignOn.size(), 0) != kSignOn) return false;
    for (std::string frame = peer->ReadFrame(0); frame != "<timeout>"; frame = peer->ReadFrame(0)) {
      if (frame == "OP 1") return true;
    }
    return false;
  }

  // The controller reports a position; true once the link has taken it.
  bool Report(int32_t latitude) {
    peer->WriteFrame("RP " + std::to_string(latitude) + " 543960000");
    peer->WriteFrame("RA 100 110 120 130 0");
    return WaitFor([&] { return SnapshotCurrent().latitude == latitude; });
  }

  int StatusCount(const std::string& text) const {
    const auto texts = shell.Status();
    return static_cast<int>(std::count(texts.begin(), texts.end(), text));
  }

  std::string port;
  std::unique_ptr<PtyPeer> peer;
  std::size_t handled = 0;
};

TEST_F(PortReopenTest, AdapterPulledTwiceIsTakenUpAgainAndEveryRecordKept) {
  PlugIn();
  ASSERT_TRUE(OpenControllerPort());
  CarryOutRequests();
  ASSERT_TRUE(PeerHeardOutputOn());
  gRecording.settings.intervalSeconds = 1;
  StartRecording();

  int ticks = 0;
  int32_t latitude = -121680000;
  for (int pull = 1; pull <= 2; ++pull) {
    ASSERT_TRUE(Report(++latitude));
    Tick();
    ++ticks;
    Unplug();
    ASSERT_TRUE(WaitFor([&] { return StatusCount("<< PC port lost >>") == pull; })) << pull;

    // Lost: the device given up at the first tick, then only its name looked for.
    const double cpuBefore = ProcessCpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    for (int second = 1; second <= kLostSeconds; ++second) {
      std::this_thread::sleep_until(start + std::chrono::seconds(second));
      Tick();
      ++ticks;
    }
    EXPECT_LE(ProcessCpuSeconds() - cpuBefore, 0.01 * kLostSeconds) << "at most 1 % of a core while lost";
    EXPECT_FALSE(PortIsOpen()) << "the adapter's name is free for it to come back under";
    EXPECT_EQ(shell.Title(), "ORVANE - << PC port lost >>");

    PlugIn();
    Tick();  // the name is back: opened, signed on, configured, "OP 1"
    ++ticks;
    ASSERT_TRUE(PeerHeardOutputOn()) << pull;
    EXPECT_EQ(StatusCount("Port opened"), pull + 1);
    EXPECT_EQ(shell.Title(), "ORVANE");
    ASSERT_TRUE(Report(++latitude));
    Tick();  // the second tick after the name came back records the fresh position
    ++ticks;
    EXPECT_EQ(gSurvey.records.latitude[gSurvey.records.count - 1], latitude) << pull;
  }
  EXPECT_EQ(gSurvey.records.count, ticks) << "one record a second, across both losses";
  EXPECT_EQ(ScanCaptureJournal().records, ticks);
}

TEST_F(PortReopenTest, WithReopenOffALostPortIsLeftAsItWas) {
  WriteSetting("Port", "Reopen when back", "0");
  PlugIn();
  ASSERT_TRUE(OpenControllerPort());
  CarryOutRequests();
  ASSERT_TRUE(PeerHeardOutputOn());
  Unplug();
  ASSERT_TRUE(WaitFor([&] { return shell.SawStatus("<< PC port error >>"); }));
  PlugIn();
  Tick();
  Tick();
  // A reopen would have signed on within the tick: the line holds all it ever would.
  EXPECT_EQ(peer->ReadQuiet(0), "");
  EXPECT_TRUE(PortIsOpen()) << "the dead device is held until the port is closed";
  EXPECT_FALSE(shell.SawStatus("<< PC port lost >>"));
  EXPECT_EQ(shell.Title().find("lost"), std::string::npos);
}

}  // namespace
}  // namespace orvane
