/*
 * Defines the frame's menu table and looks commands up in it. Popup and End rows nest sub-menus,
 * and Separator rows divide them. A Command row carries a core handler, a WindowTask, or a status
 * text put up before the window system acts. The table is walked for each lookup, so its order is
 * the menu's order, and a row found by id gives the command's enable rule, check bit and body.
 * Filter and Statistics share one handler that passes their own id on to the Listing window. Copy
 * Calibration's four rows share a handler that works out the channel from the id.
 */
#include "app/frame_menu.h"

#include "app/app_texts.h"
#include "app/frame_commands.h"
#include "app/recording_engine.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "exports/exports_texts.h"
#include "exports/push_texts.h"
#include "files/calibration_report.h"

namespace orvane {
namespace {

// These helpers build rows that are not commands with designated initialisers. Every other field
// keeps its default: id 0, no label for End and Separator, no handler and WindowTask::None.
constexpr MenuItem Popup(const char* label) { return {.kind = MenuItemKind::Popup, .label = label}; }
constexpr MenuItem End() { return {.kind = MenuItemKind::End}; }
constexpr MenuItem Separator() { return {.kind = MenuItemKind::Separator}; }

// Copy Calibration To Text File: one entry per channel, numbered from CMD_COPY_CALIBRATION_1.
void CopyCalibration(int id) {
  // The channel index 0..3 comes from the id's offset. CMD_COPY_CALIBRATION_1 (40063) gives 0 and
  // CMD_COPY_CALIBRATION_4 (40066) gives 3. The rows use +1 and +2 between them, so the four ids
  // stay consecutive. This handler is reached only through those rows, so the channel stays within
  // both the text array and the four channels.
  const int channel = id - CMD_COPY_CALIBRATION_1;
  // The status text goes up before the report is written, so it shows while the write runs.
  StatusMessage("%s", text::kCalibrationTextFile[channel]);
  WriteCalibrationReport(gCal, channel);
}

// Filter and Statistics work on the Listing window's filter and records.
void ToListing(int id) { GetShell().SendViewCommand(View::Listing, id); }

// These aliases keep the rows short. After "using enum", Idle, Save, Close and the other bare
// names in the rows are EnableRule values, not commands.
constexpr auto kCommand = MenuItemKind::Command;
using enum EnableRule;

}  // namespace

// Entries without a handler end in the window system: their status text is put up first.
const MenuItem kFrameMenu[] = {
    Popup("&File"),
    {kCommand, "&Open...", CMD_OPEN, "Ctrl+O", nullptr, Idle, 0, [](int) { OpenCommand(); }},
    {kCommand, "&Save", CMD_SAVE, "Ctrl+S", nullptr, Save, 0, [](int) { SaveCommand(); }},
    {kCommand, "Save &As...", CMD_SAVE_AS, nullptr, nullptr, Idle, 0, [](int) { SaveAsCommand(); }},
    {kCommand, "&Close", CMD_CLOSE, nullptr, nullptr, Close, 0, [](int) { CloseCommand(); }},
    Separator(),
    {kCommand, "&Preferences...", CMD_PREFERENCES, nullptr, text::kSetPreferences, Always, 0, nullptr,
     WindowTask::PreferencesBox},
    Separator(),
    {kCommand, "Create Listing &File", CMD_CREATE_LISTING_FILE, nullptr, text::kCreatingListFile,
     IdleWithRecords, 0, nullptr, WindowTask::MakeFileBox},
    {kCommand, "&Export...", CMD_EXPORT, nullptr, text::kExportStatus, IdleWithRecords, 0, nullptr,
     WindowTask::ExportBox},
    {kCommand, "P&ush to Archive...", CMD_PUSH_TO_ARCHIVE, nullptr, text::kPushCommandStatus, IdleWithRecords, 0,
     nullptr, WindowTask::PushBox},
    Popup("&Print"),
    {kCommand, "&Listing...", CMD_PRINT_LISTING, nullptr, text::kPrintListing, IdleWithRecords, 0, nullptr,
     WindowTask::PrintListing},
    {kCommand, "&Plot...", CMD_PRINT_PLOT, nullptr, text::kPrintPlot, IdleWithRecords, 0, nullptr,
     WindowTask::PrintPlot},
    End(),
    Separator(),
    {kCommand, "E&xit", CMD_EXIT, nullptr, nullptr, Always, 0, nullptr, WindowTask::Exit},
    End(),

    Popup("&Record"),
    {kCommand, "&Start", CMD_START, "F1", nullptr, Idle, 0, [](int) { StartRecording(); }},
    {kCommand, "Sto&p", CMD_STOP, "F2", nullptr, Recording, 0, [](int) { StopRecording(); }},
    {kCommand, "&Take a Reading", CMD_TAKE_READING, "F3", nullptr, Idle, 0, [](int) { TakeReading(); }},
    {kCommand, "Take a &Manual Reading...", CMD_MANUAL_READING, "F4", text::kTakeManualReading, Always, 0,
     nullptr, WindowTask::ManualReadingBox},
    {kCommand, "Add Text Ta&g...", CMD_ADD_TEXT_TAG, "F5", nullptr, Always, 0, nullptr,
     WindowTask::AddTextTagBox},
    {kCommand, "C&lear", CMD_CLEAR, nullptr, nullptr, IdleWithRecords, 0, [](int) { ClearCommand(); }},
    {kCommand, "&Filter...", CMD_FILTER, nullptr, nullptr, IdleWithRecords, 0, ToListing},
    {kCommand, "St&atistics", CMD_STATISTICS, nullptr, nullptr, IdleWithRecords, 0, ToListing},
    {kCommand, "S&ettings...", CMD_RECORD_SETTINGS, nullptr, text::kConfigureRecordSettings, Idle, 0, nullptr,
     WindowTask::RecordSettingsBox},
    Separator(),
    {kCommand, "Cali&bration...", CMD_CALIBRATION, nullptr, text::kCalibration, Idle, 0, nullptr,
     WindowTask::CalibrationEditor},
    Popup("C&opy Calibration To Text File"),
    {kCommand, "Channel &1", CMD_COPY_CALIBRATION_1, nullptr, nullptr, Always, 0, CopyCalibration},
    {kCommand, "Channel &2", CMD_COPY_CALIBRATION_1 + 1, nullptr, nullptr, Always, 0, CopyCalibration},
    {kCommand, "Channel &3", CMD_COPY_CALIBRATION_1 + 2, nullptr, nullptr, Always, 0, CopyCalibration},
    {kCommand, "Channel &4", CMD_COPY_CALIBRATION_4, nullptr, nullptr, Always, 0, CopyCalibration},
    End(),
    End(),

    Popup("&Configure"),
    {kCommand, "&Display...", CMD_DISPLAY, nullptr, text::kConfigureDisplay, Always, 0, nullptr,
     WindowTask::DisplayBox},
    {kCommand, "&PC Port...", CMD_PC_PORT, nullptr, text::kConfigurePorts, Idle, 0, nullptr,
     WindowTask::PortsBox},
    {kCommand, "&GPS...", CMD_GPS, nullptr, text::kConfigureGps, Idle, 0, nullptr, WindowTask::GpsBox},
    Popup("&Accessory Port"),
    {kCommand, "&Differential GPS...", CMD_GPS_DIFF, nullptr, text::kConfigureGpsDiff, Idle,
     STATE_GPS_DIFF_MODE, nullptr, WindowTask::GpsDiffBox},
    {kCommand, "&AR3000A...", CMD_AR3000A, nullptr, text::kConfigureAr3000a, Idle, STATE_AR3000A_MODE,
     nullptr, WindowTask::Ar3000aBox},
    {kCommand, "&VSX3300...", CMD_VSX3300, nullptr, text::kConfigureVsx, Idle, STATE_VSX_MODE, nullptr,
     WindowTask::VsxBox},
    End(),
    {kCommand, "&Reset Controller", CMD_RESET_CONTROLLER, nullptr, nullptr, Idle, 0,
     [](int) { ResetControllerCommand(); }},
    End(),

    Popup("&Window"),
    {kCommand, "&Cascade", CMD_CASCADE, nullptr, text::kWindowsCascaded, Always, 0, nullptr,
     WindowTask::Cascade},
    {kCommand, "Tile &Horizontal", CMD_TILE_HORIZONTAL, nullptr, text::kWindowsTiled, Always, 0, nullptr,
     WindowTask::TileHorizontal},
    {kCommand, "Tile &Vertical", CMD_TILE_VERTICAL, nullptr, text::kWindowsTiled, Always, 0, nullptr,
     WindowTask::TileVertical},
    {kCommand, "&Arrange Icons", CMD_ARRANGE_ICONS, nullptr, text::kIconsArranged, Always, 0, nullptr,
     WindowTask::ArrangeIcons},
    Separator(),
    // Their status text names the window, and only when it had to be opened.
    {kCommand, "Show &Listing", CMD_SHOW_LISTING, nullptr, nullptr, Always, 0, nullptr,
     WindowTask::ShowListing},
    {kCommand, "Show &Plot", CMD_SHOW_PLOT, nullptr, nullptr, Always, 0, nullptr, WindowTask::ShowPlot},
    {kCommand, "Show &Chart", CMD_SHOW_CHART, nullptr, nullptr, Always, 0, nullptr, WindowTask::ShowChart},
    {kCommand, "Show &Tags", CMD_SHOW_TAGS, nullptr, nullptr, Always, 0, nullptr, WindowTask::ShowTags},
    End(),

    Popup("&Help"),
    {kCommand, "&About", CMD_ABOUT, nullptr, nullptr, Always, 0, [](int) { AboutCommand(); }},
    {kCommand, "&Licence", CMD_LICENCE, nullptr, nullptr, Always, 0, [](int) { LicenceCommand(); }},
    Separator(),
    {kCommand, "Visit &Website", CMD_VISIT_WEBSITE, nullptr, nullptr, Always, 0,
     [](int) { WebsiteCommand(); }},
    {kCommand, "&Help", CMD_HELP, nullptr, nullptr, Always, 0, [](int) { ShowHelp(); }},
    End(),
};
// The row count, taken with sizeof so that it follows the table as rows are added. Code that walks
// the table by kFrameMenuSize sees every row, popups, ends and separators included.
const int kFrameMenuSize = sizeof kFrameMenu / sizeof kFrameMenu[0];

// This is a linear search over the whole table, returning the first match. The kind check keeps
// popups, ends and separators, whose id is 0, from ever matching an id of 0. Each command id
// appears in one row only, so the first match is the only one.
const MenuItem* FindMenuCommand(int id) {
  for (const MenuItem& item : kFrameMenu) {
    if (item.kind == MenuItemKind::Command && item.id == id) return &item;
  }
  return nullptr;
}

// Example: the Open row gives "&Open...\tCtrl+O", and a row with no key gives its label alone. The
// label is copied into a std::string, so this is for rows with a label; End and Separator rows
// carry nullptr.
std::string MenuText(const MenuItem& item) {
  std::string text = item.label;
  if (item.key) text.append("\t").append(item.key);
  return text;
}

}  // namespace orvane
