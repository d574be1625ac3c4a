/*
 * Pins down the frame's pure rules. These are which menu entries are enabled or checked for a
 * given state word, store and attached file; how a saved frame placement is clamped to the
 * screen's work area; the status bar split and centring arithmetic; the shape of the menu table
 * itself; and the startup error text. Most tests run a table of cases through one function,
 * resetting the globals before each case so that no case leans on the one before it.
 */
#include <gtest/gtest.h>

#include <set>
#include <span>
#include <string>
#include <vector>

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
      {CMD_EXPORT, false, true, false, true},
      {CMD_PUSH_TO_ARCHIVE, false, true, false, true},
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
      {CMD_SHOW_CHART, true, true, true, true},
      {CMD_CASCADE, true, true, true, true},
      {CMD_COPY_CALIBRATION_1 + 2, true, true, true, true},
      {CMD_DISPLAY, true, true, true, true},
  };
  // Each case walks four states from a cleared word: empty, three records, recording, then changed
  // with a file.
  for (const Case& c : cases) {
    gStateWord = 0;
    gSurvey.dataFileName[0] = '\0';
    gSurvey.records.count = 0;
    EXPECT_EQ(MenuEntryEnabled(c.id), c.idleEmpty) << c.id << " idle, empty";
    gSurvey.records.count = 3;
    EXPECT_EQ(MenuEntryEnabled(c.id), c.idleRecords) << c.id << " idle, records";
    SetState(STATE_RECORDING);
    EXPECT_EQ(MenuEntryEnabled(c.id), c.recording) << c.id << " recording";
    // Assigning the word replaces it, so recording is off in the last column.
    gStateWord = STATE_CHANGED;
    SetDataFileName("/tmp/a.DAT");
    EXPECT_EQ(MenuEntryEnabled(c.id), c.changedWithFile) << c.id << " changed, with file";
  }
}

TEST_F(FrameRulesTest, SaveAndCloseFollowTheFileTheChangeAndTheRecords) {
  struct Case {
    const char* legend;
    bool recording;
    int records;
    bool changed, file;
    int id;
    bool enabled;
  } cases[] = {
      {"Save: no records", false, 0, true, true, CMD_SAVE, false},
      {"Save: no file", false, 3, true, false, CMD_SAVE, false},
      {"Save: unchanged", false, 3, false, true, CMD_SAVE, false},
      {"Close with a file while recording", true, 0, false, true, CMD_CLOSE, true},
  };
  // Save needs records, a file and a change together; Close needs only a file, even while
  // recording with an empty store.
  for (const Case& c : cases) {
    gStateWord = 0;
    SetStateIf(STATE_RECORDING, c.recording);
    SetStateIf(STATE_CHANGED, c.changed);
    gSurvey.records.count = c.records;
    // An empty name leaves no file attached.
    SetDataFileName(c.file ? "/tmp/a.DAT" : "");
    EXPECT_EQ(MenuEntryEnabled(c.id), c.enabled) << c.legend;
  }
}

// The three accessory entries are checked by their own mode bits, and Start is not checked.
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
  // kDefault is the smallest 32-bit int, marking a value never saved; the expected result pulls
  // its origin to the area's corner and keeps its size.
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
  // Worked example: x 1800 with width 400 ends at 2200, past 1920, so x becomes 1920 - 400 = 1520;
  // an area starting at y 30 pushes y 0 down to 30 and cuts a 1080 height to the area's 1050.
  for (const Case& c : cases) {
    const Placement p = ClampFramePlacement(c.saved, c.area);
    EXPECT_EQ(p.x, c.placed.x) << c.legend;
    EXPECT_EQ(p.y, c.placed.y) << c.legend;
    EXPECT_EQ(p.width, c.placed.width) << c.legend;
    EXPECT_EQ(p.height, c.placed.height) << c.legend;
  }
}

TEST_F(FrameRulesTest, StatusBarPartsAndCentringUseIntegerDivision) {
  // The first edge is three fifths of the width and the second lies 200 beyond it, so 1000 gives
  // 600 and 800.
  EXPECT_EQ(StatusBarEdges(1000).first, 600);
  EXPECT_EQ(StatusBarEdges(1000).second, 800);
  EXPECT_EQ(StatusBarEdges(1003).first, 601);   // 3009 / 5
  EXPECT_EQ(StatusBarEdges(1003).second, 801);  // 601 + 200
  EXPECT_EQ(kInitialStatusEdges.first, 50);
  EXPECT_EQ(kInitialStatusEdges.second, 100);
  // The origin centres the box with integer halves: (1921 - 240) / 2 = 840 and (1080 - 190) / 2 =
  // 445.
  const Point origin = CentredOrigin(240, 190, 1921, 1080);
  EXPECT_EQ(origin.x, 840);
  EXPECT_EQ(origin.y, 445);
}

// One line per menu entry: the menus leading to it, its text (with its key) and its id.
std::vector<std::string> MenuLines() {
  // The table is flat: Popup opens a menu and End closes the innermost one, so a stack of paths
  // gives each entry its full menu path.
  std::vector<std::string> lines;
  std::vector<std::string> path;
  for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
    const std::string where = path.empty() ? "" : path.back();
    switch (item.kind) {
      case MenuItemKind::Popup:
        // A nested popup also gets a line of its own in its parent, marked with >.
        if (!path.empty()) lines.push_back(where + " | " + item.label + " >");
        // A top-level popup starts a path, and a nested one extends its parent's path with " > ".
        path.push_back(path.empty() ? item.label : where + " > " + item.label);
        break;
      case MenuItemKind::End:
        path.pop_back();
        break;
      case MenuItemKind::Separator:
        lines.push_back(where + " | -");
        break;
      case MenuItemKind::Command:
        // MenuText gives the label together with its key, after a tab, where the entry has one.
        lines.push_back(where + " | " + MenuText(item) + " | " + std::to_string(item.id));
        break;
    }
  }
  return lines;
}

TEST_F(FrameRulesTest, EveryEntryAsTheProgramNamesIt) {
  const std::vector<std::string> expected = {
      "&File | &Open...\tCtrl+O | 40022",
      "&File | &Save\tCtrl+S | 40023",
      "&File | Save &As... | 40018",
      "&File | &Close | 40024",
      "&File | -",
      "&File | &Preferences... | 40079",
      "&File | -",
      "&File | Create Listing &File | 40035",
      "&File | &Export... | 40201",
      "&File | P&ush to Archive... | 40202",
      "&File | &Print >",
      "&File > &Print | &Listing... | 40077",
      "&File > &Print | &Plot... | 40084",
      "&File | -",
      "&File | E&xit | 40002",
      "&Record | &Start\tF1 | 40011",
      "&Record | Sto&p\tF2 | 40012",
      "&Record | &Take a Reading\tF3 | 40073",
      "&Record | Take a &Manual Reading...\tF4 | 40085",
      "&Record | Add Text Ta&g...\tF5 | 40089",
      "&Record | C&lear | 40030",
      "&Record | &Filter... | 40083",
      "&Record | St&atistics | 40080",
      "&Record | S&ettings... | 40074",
      "&Record | -",
      "&Record | Cali&bration... | 40038",
      "&Record | C&opy Calibration To Text File >",
      "&Record > C&opy Calibration To Text File | Channel &1 | 40063",
      "&Record > C&opy Calibration To Text File | Channel &2 | 40064",
      "&Record > C&opy Calibration To Text File | Channel &3 | 40065",
      "&Record > C&opy Calibration To Text File | Channel &4 | 40066",
      "&Configure | &Display... | 40068",
      "&Configure | &PC Port... | 40057",
      "&Configure | &GPS... | 40058",
      "&Configure | &Accessory Port >",
      "&Configure > &Accessory Port | &Differential GPS... | 40087",
      "&Configure > &Accessory Port | &AR3000A... | 40086",
      "&Configure > &Accessory Port | &VSX3300... | 40062",
      "&Configure | &Reset Controller | 40067",
      "&Window | &Cascade | 40061",
      "&Window | Tile &Horizontal | 40053",
      "&Window | Tile &Vertical | 40078",
      "&Window | &Arrange Icons | 40052",
      "&Window | -",
      "&Window | Show &Listing | 40055",
      "&Window | Show &Plot | 40056",
      "&Window | Show &Chart | 40059",
      "&Window | Show &Tags | 40088",
      "&Help | &About | 40003",
      "&Help | &Licence | 40054",
      "&Help | -",
      "&Help | Visit &Website | 40090",
      "&Help | &Help | 40004",
  };
  // Any change in order, text, key or id makes this comparison fail.
  EXPECT_EQ(MenuLines(), expected);
}

TEST_F(FrameRulesTest, EveryMenuCommandHasAUniqueIdAndOneWayToBeCarriedOut) {
  std::set<int> ids;
  // depth counts open popups; it must never drop below zero and must end at zero, so every Popup
  // has its End.
  int depth = 0;
  for (const MenuItem& item : std::span(kFrameMenu, kFrameMenuSize)) {
    if (item.kind == MenuItemKind::Popup) ++depth;
    if (item.kind == MenuItemKind::End) --depth;
    ASSERT_GE(depth, 0);
    if (item.kind != MenuItemKind::Command) continue;
    EXPECT_TRUE(ids.insert(item.id).second) << item.label;
    // A handler and a window task both, or neither, would leave the command half done or undone.
    EXPECT_NE(item.handler == nullptr, item.task == WindowTask::None) << item.label;
    // FindMenuCommand must return this very table row for its id.
    EXPECT_EQ(FindMenuCommand(item.id), &item) << item.label;
  }
  EXPECT_EQ(depth, 0);
  // The 44 ids match the command lines in the expected menu above, and id 0 finds nothing.
  EXPECT_EQ(ids.size(), 44u);
  EXPECT_EQ(FindMenuCommand(0), nullptr);
}

TEST_F(FrameRulesTest, StartupFailuresNameTheirCode) {
  // Each startup failure text ends with its code in brackets.
  EXPECT_EQ(StartupErrorText(kErrorListingNotCreated),
            "An error has occured\ninitalising application\n[Code 7]");
  EXPECT_EQ(StartupErrorText(kErrorTagsNotCreated),
            "An error has occured\ninitalising application\n[Code 10]");
}

}  // namespace
}  // namespace orvane
