#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/capture_recovery.h"
#include "app/recording_engine.h"
#include "app/requested_file.h"
#include "app/shared_state.h"
#include "base/busy.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "files/calibration_editor.h"
#include "map/background_map.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

using SharedStateTest = test::CoreTest;

// Every state object away from its start, as a run leaves it; the reset brings each back,
// and keeps what came from outside: the paths and a file named on the command line.
TEST_F(SharedStateTest, TheResetBringsEveryStateObjectBackToItsStart) {
  const std::string settings = gPaths.settingsFile;
  gSurvey.records.count = 12;
  gSurvey.tags.count = 3;
  gSurvey.header.startTime = 1700000000;
  gSurvey.header.intervalSeconds = 9;
  std::strcpy(gSurvey.header.calFile[1], "/cal/two.cal");
  std::strcpy(gSurvey.channelName[2], "Tower");
  SetDataFileName("/data/run.DAT");
  gCal[3].count = 2;
  gCal[3].lookup[7] = 70.0f;
  SetState(STATE_RECORDING | STATE_AVERAGING);
  gLink.portLost = true;
  gLink.reopenWhenBack = false;
  gAccessory = {24, 3};
  gViews.listing.topIndex = 40;
  gViews.plot.follow = true;
  gRecording.countdowns = {3, 200};
  gRecording.settings.intervalMeters = 25;
  gLink.calEditorOpen = true;
  gLink.gpsDialogOpen = true;
  gCalEditor.count = 5;
  gCalEditor.powerEdit = "12";
  gBackground.shown = true;
  SetBusy(1);
  SignOnClosed();  // start-up over, with nothing waiting to open
  RequestDataFile("/data/named.DAT");

  ResetSharedState();

  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_EQ(gSurvey.tags.count, 0);
  EXPECT_EQ(gSurvey.header.startTime, 0u);
  EXPECT_EQ(gSurvey.header.intervalSeconds, 0);
  EXPECT_STREQ(gSurvey.header.calFile[1], "");
  EXPECT_STREQ(gSurvey.channelName[2], "");
  EXPECT_FALSE(HasDataFileName());
  EXPECT_EQ(gCal[3].count, 0);
  EXPECT_EQ(gCal[3].lookup[7], 0.0f);
  EXPECT_EQ(gStateWord.load(), 0u);
  EXPECT_FALSE(gLink.portLost);
  EXPECT_TRUE(gLink.reopenWhenBack);
  EXPECT_EQ(gAccessory.vsxChannelCount, 10);
  EXPECT_EQ(gAccessory.vsxInputChannel, 0);
  EXPECT_EQ(gViews.listing.topIndex, 0);
  EXPECT_FALSE(gViews.plot.follow);
  EXPECT_EQ(gRecording.countdowns.record, 0);
  EXPECT_EQ(gRecording.countdowns.autosave, 0);
  EXPECT_EQ(gRecording.settings.intervalMeters, 500);
  EXPECT_FALSE(RecoveryStatus().pending);
  EXPECT_FALSE(RecoveryStatus().signOnClosed);
  EXPECT_FALSE(gLink.calEditorOpen);
  EXPECT_FALSE(gLink.gpsDialogOpen);
  EXPECT_EQ(gCalEditor.count, 0);
  EXPECT_EQ(gCalEditor.powerEdit, "");
  EXPECT_FALSE(gBackground.shown);
  EXPECT_FALSE(IsBusy());
  EXPECT_EQ(gPaths.settingsFile, settings);
  EXPECT_TRUE(RequestedFileState().waiting);
  EXPECT_STREQ(RequestedFileState().path, "/data/named.DAT");
  EXPECT_FALSE(RequestedFileState().startupOver);
}

}  // namespace
}  // namespace orvane
