#pragma once
// The frame's menu "FrameMenu" as one table: each command's row holds its id, label, key,
// status text, enable and check rules, and who carries it out (a core handler, or a part
// of the window system such as a dialog). The window system builds its menu bar and
// shortcuts from this table, and the core carries out and refuses commands by it.

#include <cstdint>
#include <string>

namespace orvane {

// Command ids of the frame's menu.
constexpr int CMD_EXIT = 40002;
constexpr int CMD_ABOUT = 40003;
constexpr int CMD_HELP = 40004;
constexpr int CMD_START = 40011;
constexpr int CMD_STOP = 40012;
constexpr int CMD_SAVE_AS = 40018;
constexpr int CMD_OPEN = 40022;
constexpr int CMD_SAVE = 40023;
constexpr int CMD_CLOSE = 40024;
constexpr int CMD_CLEAR = 40030;
constexpr int CMD_CREATE_LISTING_FILE = 40035;
constexpr int CMD_CALIBRATION = 40038;
constexpr int CMD_ARRANGE_ICONS = 40052;
constexpr int CMD_TILE_HORIZONTAL = 40053;
constexpr int CMD_LICENCE = 40054;
constexpr int CMD_SHOW_LISTING = 40055;
constexpr int CMD_SHOW_PLOT = 40056;
constexpr int CMD_PC_PORT = 40057;
constexpr int CMD_GPS = 40058;
constexpr int CMD_SHOW_CHART = 40059;
constexpr int CMD_CASCADE = 40061;
constexpr int CMD_VSX3300 = 40062;
constexpr int CMD_COPY_CALIBRATION_1 = 40063;  // .. 40066 for channel 4
constexpr int CMD_COPY_CALIBRATION_4 = 40066;
constexpr int CMD_RESET_CONTROLLER = 40067;
constexpr int CMD_DISPLAY = 40068;
constexpr int CMD_TAKE_READING = 40073;
constexpr int CMD_RECORD_SETTINGS = 40074;
constexpr int CMD_PRINT_LISTING = 40077;
constexpr int CMD_TILE_VERTICAL = 40078;
constexpr int CMD_PREFERENCES = 40079;
constexpr int CMD_STATISTICS = 40080;
constexpr int CMD_FILTER = 40083;
constexpr int CMD_PRINT_PLOT = 40084;
constexpr int CMD_MANUAL_READING = 40085;
constexpr int CMD_AR3000A = 40086;
constexpr int CMD_GPS_DIFF = 40087;
constexpr int CMD_SHOW_TAGS = 40088;
constexpr int CMD_ADD_TEXT_TAG = 40089;
constexpr int CMD_VISIT_WEBSITE = 40090;

// Commands this program adds to the menu, numbered apart from the original ones.
constexpr int CMD_EXPORT = 40201;
constexpr int CMD_PUSH_TO_ARCHIVE = 40202;

enum class MenuItemKind {
  Popup,  // opens a menu or sub-menu; items up to the matching End belong to it
  End,    // closes the innermost open Popup
  Command,
  Separator,
};

// When a command's entry is enabled (and the command carried out).
enum class EnableRule {
  Always,
  Idle,             // not recording
  Recording,        // only while recording
  IdleWithRecords,  // records held and not recording
  Save,             // changed records and an attached file
  Close,            // a file attached
};

// The part of the window system that carries out a command the core does not carry out
// whole: a dialog it opens or a window task. Each has one opener in the window system.
enum class WindowTask {
  None,  // the core's handler does it all
  Exit,
  Cascade,
  TileHorizontal,
  TileVertical,
  ArrangeIcons,
  ShowListing,
  ShowPlot,
  ShowChart,
  ShowTags,
  PreferencesBox,
  MakeFileBox,
  ExportBox,
  PushBox,
  PrintListing,
  PrintPlot,
  ManualReadingBox,
  AddTextTagBox,
  RecordSettingsBox,
  CalibrationEditor,
  DisplayBox,
  PortsBox,
  GpsBox,
  GpsDiffBox,
  Ar3000aBox,
  VsxBox,
};

using CoreHandler = void (*)(int id);

// One row of the menu; a Command row is everything the program knows of that command.
struct MenuItem {
  MenuItemKind kind;
  const char* label = nullptr;   // "&" before the mnemonic; nullptr for End and Separator
  int id = 0;                    // command id; 0 for popups, ends and separators
  const char* key = nullptr;     // the accelerator in the portable form "Ctrl+O", "F1"
  const char* status = nullptr;  // put up as the command starts; nullptr when the handler says it
  EnableRule enable = EnableRule::Always;
  uint32_t checkBit = 0;               // the state bit that checks the entry; 0: never checked
  CoreHandler handler = nullptr;       // the core's body, or nullptr
  WindowTask task = WindowTask::None;  // what the window system then does
};

extern const MenuItem kFrameMenu[];
extern const int kFrameMenuSize;

// The command's row, or nullptr for an id not in the menu.
const MenuItem* FindMenuCommand(int id);

// The entry's text as the menu shows it: the label, and after a tab its key.
std::string MenuText(const MenuItem& item);

}  // namespace orvane
