#include <gtest/gtest.h>

#include <set>

#include "app/frame_geometry.h"
#include "app/frame_menu.h"
#include "app/menu_state.h"
#include "app/startup_errors.h"
#include "base/state_word.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

using FrameRulesTest = test::CoreTest;

TEST_F(FrameRulesTest, MenuEntriesFollowTheRecordingStateAndTheStore) {
  // Entry, then enabled when: idle and empty / idle with records / recording with records /
  // idle with records, changed and a file.
  struct Case {
    int id;
    bool idleEmpty, idleRecords, recording, changedWithFile;
  } cases[] = {
      {CMD_OPEN, true, true, false, true},
      {CMD_SAVE_AS, true, true, false, true},
      {CMD_SAVE, false, false, false, true},
      {CMD_CLOSE, false, false, false, true},
      {CMD_CREATE_LISTING_FILE, false, true, false, true},
      {CMD_PRINT_LISTING, false, true, false, true},
      {CMD_PRINT_PLOT, false, true, false, true},
      {CMD_CLEAR, false, true, false, true},
      {CMD_FILTER, false, true, false, true},
      {CMD_STATISTICS, false, true, false, true},
      {CMD_START, true, true, false, true},
      {CMD_STOP, false, false, true, false},
      {CMD_TAKE_READING, true, true, false, true},
      {CMD_RECORD_SETTINGS, true, true, false, true},
      {CMD_CALIBRATION, true, true, false, true},
      {CMD_PC_PORT, true, true, false, true},
      {CMD_GPS, true, true, false, true},
      {CMD_GPS_DIFF, true, true, false, true},
      {CMD_AR3000A, true, true, false, true},
      {CMD_VSX3300, true, true, false, true},
      {CMD_RESET_CONTROLLER, true, true, false, true},
      {CMD_MANUAL_READING, true, true, true, true},
      {CMD_ADD_TEXT_TAG, true, true, true, true},
      {CMD_PREFERENCES, true, true, true, true},
      {CMD_EXIT, true, true, true, true},
      {CMD_SHOW_LISTING, true, true, true, true},
      {CMD_DISPLAY, true, true, true, true},
  };
  for (const Case& c : cases) {
    gStateWord = 0;
    gSurvey.dataFileName[0] = '\0';
    gSurvey.records.count = 0;
    EXPECT_EQ(MenuEntryEnabled(c.id), c.idleEmpty) << c.id << " idle, empty";
    gSurvey.records.count = 3;
    EXPECT_EQ(MenuEntryEnabled(c.id), c.idleRecords) << c.id << " idle, records";
    SetState(STATE_RECORDING);
    EXPECT_EQ(MenuEntryEnabled(c.id), c.recording) << c.id << " recording";
    gStateWord = STATE_CHANGED;
    SetDataFileName("/tmp/a.DAT");
    EXPECT_EQ(MenuEntryEnabled(c.id), c.changedWithFile) << c.id << " changed, with file";
  }
}

TEST_F(FrameRulesTest, AccessoryEntriesAreCheckedByTheirModeBits) {
  SetState(STATE_AR3000A_MODE);
  EXPECT_TRUE(MenuEntryChecked(CMD_AR3000A));
  EXPECT_FALSE(MenuEntryChecked(CMD_VSX3300));
  EXPECT_FALSE(MenuEntryChecked(CMD_GPS_DIFF));
  gStateWord = STATE_VSX_MODE | STATE_GPS_DIFF_MODE;
  EXPECT_TRUE(MenuEntryChecked(CMD_VSX3300));
  EXPECT_TRUE(MenuEntryChecked(CMD_GPS_DIFF));
  EXPECT_FALSE(MenuEntryChecked(CMD_START));
}

TEST_F(FrameRulesTest, SavedFramePlacementIsKeptInsideTheScreenArea) {
  constexpr int kDefault = -2147483648;
  const Placement screen{0, 0, 1920, 1080};
  const Placement belowPanel{0, 30, 1920, 1050};  // a desktop panel holds the top 30 pixels
  struct Case {
    const char* legend;
    Placement area, saved, placed;
  } cases[] = {
      {"fits", screen, {100, 50, 800, 600}, {100, 50, 800, 600}},
      {"runs past the right edge", screen, {1800, 0, 400, 300}, {1520, 0, 400, 300}},
      {"runs past the bottom", screen, {0, 1000, 400, 300}, {0, 780, 400, 300}},
      {"negative origin", screen, {-30, -5, 400, 300}, {0, 0, 400, 300}},
      {"nothing saved", screen, {kDefault, kDefault, kDefault, kDefault}, {0, 0, kDefault, kDefault}},
      {"taller than the screen", screen, {10, 20, 1200, 1500}, {10, 0, 1200, 1080}},
      {"wider and taller than the screen", screen, {-5, 90, 2500, 1500}, {0, 0, 1920, 1080}},
      {"under a panel", belowPanel, {10, 0, 400, 300}, {10, 30, 400, 300}},
      {"past the bottom, below a panel", belowPanel, {0, 900, 400, 300}, {0, 780, 400, 300}},
      {"as tall as the screen, below a panel", belowPanel, {0, 0, 800, 1080}, {0, 30, 800, 1050}},
  };
  for (const Case& c : cases) {
    const Placement p = ClampFramePlacement(c.saved, c.area);
    EXPECT_EQ(p.x, c.placed.x) << c.legend;
    EXPECT_EQ(p.y, c.placed.y) << c.legend;
    EXPECT_EQ(p.width, c.placed.width) << c.legend;
    EXPECT_EQ(p.height, c.placed.height) << c.legend;
  }
}

TEST_F(FrameRulesTest, StatusBarPartsAndCentringUseIntegerDivision) {
  EXPECT_EQ(StatusBarEdges(1000).first, 600);
  EXPECT_EQ(StatusBarEdges(1000).second, 800);
  EXPECT_EQ(StatusBarEdges(1003).first, 601);   // 3009 / 5
  EXPECT_EQ(StatusBarEdges(1003).second, 801);  // 601 + 200
  EXPECT_EQ(kInitialStatusEdges.first, 50);
  EXPECT_EQ(kInitialStatusEdges.second, 100);
  const Point origin = CentredOrigin(240, 190, 1921, 1080);
  EXPECT_EQ(origin.x, 840);
  EXPECT_EQ(origin.y, 445);
}

TEST_F(FrameRulesTest, EveryMenuCommandHasAUniqueIdAndAcceleratorsNameMenuCommands) {
  std::set<int> ids;
  int depth = 0;
  for (int i = 0; i < kFrameMenuSize; ++i) {
    const MenuItem& item = kFrameMenu[i];
    if (item.kind == MenuItemKind::Popup) ++depth;
    if (item.kind == MenuItemKind::End) --depth;
    ASSERT_GE(depth, 0);
    if (item.kind != MenuItemKind::Command) continue;
    EXPECT_TRUE(ids.insert(item.id).second) << item.label;
  }
  EXPECT_EQ(depth, 0);
  EXPECT_EQ(ids.size(), 43u);
  for (int i = 0; i < kAcceleratorCount; ++i) {
    EXPECT_TRUE(ids.count(kAccelerators[i].id)) << kAccelerators[i].key;
  }
}

TEST_F(FrameRulesTest, StartupFailuresNameTheirCode) {
  EXPECT_EQ(StartupErrorText(kErrorListingNotCreated),
            "An error has occured\ninitalising application\n[Code 7]");
  EXPECT_EQ(StartupErrorText(kErrorTagsNotCreated),
            "An error has occured\ninitalising application\n[Code 10]");
}

}  // namespace
}  // namespace orvane
