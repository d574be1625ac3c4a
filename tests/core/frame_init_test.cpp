/*
 * Checks InitialiseFrame, which empties the store, reads the settings file into the recording,
 * accessory, view and state-word globals, starts the frame timer and queues frame request 2. It
 * also checks HandleFrameRequest, which carries out queued requests: request 2 opens the
 * controller port and queues request 3, which sends the VSX3300 configuration. Missing or
 * out-of-range settings fall back to defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/frame_init.h"
#include "app/recording_engine.h"
#include "app/recording_header.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "data/calibration.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "pty_peer.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

using FrameInitTest = test::CoreTest;

TEST_F(FrameInitTest, WithoutASettingsFileEverythingTakesItsDefault) {
  // A stale record count and recording bit show that initialisation resets both.
  gSurvey.records.count = 9;
  SetState(STATE_RECORDING);
  InitialiseFrame();
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_EQ(gRecording.settings.intervalSeconds, 5);
  EXPECT_EQ(gRecording.settings.intervalMeters, 500);
  EXPECT_EQ(gRecording.settings.autosaveMinutes, 5);
  EXPECT_EQ(gRecording.settings.earthRadiusKm, 6371);
  EXPECT_EQ(gAccessory.vsxChannelCount, 10);
  EXPECT_EQ(gAccessory.vsxInputChannel, 0);
  EXPECT_EQ(gViews.chart.channel, 0);
  EXPECT_EQ(gViews.plot.channel, 0);
  EXPECT_EQ(gViews.format.latLong, 2);
  EXPECT_EQ(gViews.format.sign, 1);
  EXPECT_EQ(gViews.format.decimalPlaces, 1);
  EXPECT_EQ(gViews.plotStyle.maxPlotTimeMs, 1000);
  EXPECT_EQ(gViews.plotStyle.powerBreak[0], 80.0f);
  EXPECT_EQ(gViews.plotStyle.powerBreak[2], 40.0f);
  EXPECT_EQ(gViews.plotStyle.dotSize, 5);
  // With no settings file, the state word holds just the load, check and increment bits.
  EXPECT_EQ(gStateWord.load(), STATE_LOAD_STORED_DATA | STATE_CHECK_STORED_DATA | STATE_VSX_INCREMENT);
  EXPECT_STREQ(gSurvey.channelName[0], "Ch 1");
  EXPECT_STREQ(gSurvey.channelName[3], "Ch 4");
  EXPECT_EQ(shell.FrameRequests(), std::vector<int>{2});
  EXPECT_TRUE(shell.TimerRunning());
  EXPECT_EQ(shell.FirstRunLayouts(), 0);
  EXPECT_GT(gSurvey.header.startTime, 0u);
  // The busy pointer is shown for the work and taken down afterwards.
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
  EXPECT_EQ(gCal[0].lookup[255], 100.0f) << "Default.cal from the program folder";
}

TEST_F(FrameInitTest, SettingsFromTheFileSetTheStateBitsAndValues) {
  // Each line sets one bit or value; load, check and increment written as 0 drop the bits that are
  // on by default.
  const char* lines[][3] = {
      {"Listing", "Decimal places", "-1"},
      {"Chart", "Channel", "3"},
      {"Plot", "Channel", "6"},
      {"General", "Record Interval Seconds", "2"},
      {"General", "Record Interval Meters", "250"},
      {"General", "Earth Radius (km)", "6378"},
      {"General", "Record Interval in Meters", "1"},
      {"General", "Autosave Enable", "1"},
      {"General", "Averaging", "1"},
      {"General", "Show Path", "1"},
      {"General", "Plot Current Position", "1"},
      {"General", "Load stored data", "0"},
      {"General", "Check stored data", "0"},
      {"VSX3300", "Incriment channel", "0"},
      {"GPS Diff", "Enable GPS Diff mode", "1"},
      {"AR3000A", "Enable AR3000A mode", "1"},
      {"VSX3300", "Enable VSX3300 mode", "1"},
      {"Plot", "Power break 1", "72.5"},
      {"Plot", "Dot size", "9"},
      {"VSX3300", "Input channel", "3"},
      {"VSX3300", "Number of channels", "24"},
  };
  for (const auto& line : lines) WriteSetting(line[0], line[1], line[2]);
  InitialiseFrame();
  EXPECT_EQ(gViews.format.decimalPlaces, -1);
  // Channels are stored one-based and kept zero-based, so a stored 3 becomes 2.
  EXPECT_EQ(gViews.chart.channel, 2);
  EXPECT_EQ(gViews.plot.channel, 5);
  EXPECT_EQ(gRecording.settings.intervalSeconds, 2);
  EXPECT_EQ(gRecording.settings.intervalMeters, 250);
  EXPECT_EQ(gRecording.settings.earthRadiusKm, 6378);
  EXPECT_EQ(gStateWord.load(), STATE_DISTANCE_INTERVAL | STATE_AUTOSAVE | STATE_AVERAGING | STATE_SHOW_PATH |
                                   STATE_PLOT_CURRENT_POSITION | STATE_GPS_DIFF_MODE | STATE_AR3000A_MODE |
                                   STATE_VSX_MODE);
  EXPECT_EQ(gViews.plotStyle.powerBreak[0], 72.5f);
  EXPECT_EQ(gViews.plotStyle.dotSize, 9);
  EXPECT_EQ(gAccessory.vsxInputChannel, 2);
  EXPECT_EQ(gAccessory.vsxChannelCount, 24);
  // The recording header copies the input channel, distance mode and metre interval from the
  // settings.
  EXPECT_EQ(gSurvey.header.inputChannel, 2);
  EXPECT_EQ(gSurvey.header.distanceMode, 1);
  EXPECT_EQ(gSurvey.header.intervalMeters, 250);
}

TEST_F(FrameInitTest, ChannelsOutsideTheirRangeAreChannelOne) {
  struct Case {
    const char* stored;
    int32_t chart, plot;
  } cases[] = {{"0", 0, 0}, {"4", 3, 3}, {"5", 0, 4},  {"6", 0, 5},
               {"7", 0, 0}, {"9", 0, 0}, {"-3", 0, 0}, {"x", 0, 0}};
  for (const Case& c : cases) {
    WriteSetting("Chart", "Channel", c.stored);
    WriteSetting("Plot", "Channel", c.stored);
    InitialiseFrame();
    EXPECT_EQ(gViews.chart.channel, c.chart) << c.stored;
    EXPECT_EQ(gViews.plot.channel, c.plot) << c.stored;
  }
}

TEST_F(FrameInitTest, FirstRunLaysTheWindowsOutOnce) {
  // Setup Status 1 triggers the first-run layout and is rewritten as 2, so a second initialisation
  // skips it.
  WriteSetting("Setup", "Status", "1");
  InitialiseFrame();
  EXPECT_EQ(shell.FirstRunLayouts(), 1);
  EXPECT_EQ(ReadSettingInt("Setup", "Status", 0), 2);
  InitialiseFrame();
  EXPECT_EQ(shell.FirstRunLayouts(), 1);
}

TEST_F(FrameInitTest, ATimerThatCannotBeSetIsReported) {
  // A timer that cannot be set produces both a message box and a status.
  shell.FailTimer();
  InitialiseFrame();
  ASSERT_FALSE(shell.Messages().empty());
  const auto box = shell.Messages().back();
  EXPECT_EQ(box.text,
            "Error setting Windows timer\nPlease close ORVANE, free some\nWindows resource and\nthen restart "
            "ORVANE");
  EXPECT_EQ(box.icon, Icon::Exclamation);
  EXPECT_TRUE(shell.SawStatus("<< Error setting Windows timer >>"));
}

TEST_F(FrameInitTest, APortOpenConfiguresTheAccessoryPortThenAsksForReports) {
  test::PtyPeer peer;
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  InitialiseFrame();
  // Request 2 opens the port and queues request 3.
  ASSERT_TRUE(HandleFrameRequest(2));
  EXPECT_EQ(shell.FrameRequests().back(), 3);
  peer.ReadQuiet();
  ASSERT_TRUE(HandleFrameRequest(3));
  // Request 3 sends the VSX3300 frames in this order; request 4 is not handled here.
  for (const char* body : {"MS 1", "MN 10", "MC 1", "MI 1", "OP 1"}) EXPECT_EQ(peer.ReadFrame(), body);
  EXPECT_TRUE(TestState(STATE_VSX_MODE));
  EXPECT_FALSE(HandleFrameRequest(4)) << "fonts are the window system's";
}

TEST_F(FrameInitTest, AVsxConfigurationThatCannotBeSentIsReported) {
  InitialiseFrame();
  HandleFrameRequest(3);  // no port: every send fails
  EXPECT_TRUE(shell.SawStatus("<< Error setting VSX3300 configuration >>"));
}

}  // namespace
}  // namespace orvane
