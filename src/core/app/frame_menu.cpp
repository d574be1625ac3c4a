#include "app/frame_menu.h"

namespace orvane {
namespace {

constexpr MenuItem Popup(const char* label) { return {MenuItemKind::Popup, label, 0}; }
constexpr MenuItem End() { return {MenuItemKind::End, nullptr, 0}; }
constexpr MenuItem Item(const char* label, int id) { return {MenuItemKind::Command, label, id}; }
constexpr MenuItem Separator() { return {MenuItemKind::Separator, nullptr, 0}; }

}  // namespace

const MenuItem kFrameMenu[] = {
    Popup("&File"),
    Item("&Open...\tCtrl+O", CMD_OPEN),
    Item("&Save\tCtrl+S", CMD_SAVE),
    Item("Save &As...", CMD_SAVE_AS),
    Item("&Close", CMD_CLOSE),
    Separator(),
    Item("&Preferences...", CMD_PREFERENCES),
    Separator(),
    Item("Create Listing &File", CMD_CREATE_LISTING_FILE),
    Item("&Export...", CMD_EXPORT),
    Popup("&Print"),
    Item("&Listing...", CMD_PRINT_LISTING),
    Item("&Plot...", CMD_PRINT_PLOT),
    End(),
    Separator(),
    Item("E&xit", CMD_EXIT),
    End(),

    Popup("&Record"),
    Item("&Start\tF1", CMD_START),
    Item("Sto&p\tF2", CMD_STOP),
    Item("&Take a Reading\tF3", CMD_TAKE_READING),
    Item("Take a &Manual Reading...\tF4", CMD_MANUAL_READING),
    Item("Add Text Ta&g...\tF5", CMD_ADD_TEXT_TAG),
    Item("C&lear", CMD_CLEAR),
    Item("&Filter...", CMD_FILTER),
    Item("St&atistics", CMD_STATISTICS),
    Item("S&ettings...", CMD_RECORD_SETTINGS),
    Separator(),
    Item("Cali&bration...", CMD_CALIBRATION),
    Popup("C&opy Calibration To Text File"),
    Item("Channel &1", CMD_COPY_CALIBRATION_1),
    Item("Channel &2", CMD_COPY_CALIBRATION_1 + 1),
    Item("Channel &3", CMD_COPY_CALIBRATION_1 + 2),
    Item("Channel &4", CMD_COPY_CALIBRATION_4),
    End(),
    End(),

    Popup("&Configure"),
    Item("&Display...", CMD_DISPLAY),
    Item("&PC Port...", CMD_PC_PORT),
    Item("&GPS...", CMD_GPS),
    Popup("&Accessory Port"),
    Item("&Differential GPS...", CMD_GPS_DIFF),
    Item("&AR3000A...", CMD_AR3000A),
    Item("&VSX3300...", CMD_VSX3300),
    End(),
    Item("&Reset Controller", CMD_RESET_CONTROLLER),
    End(),

    Popup("&Window"),
    Item("&Cascade", CMD_CASCADE),
    Item("Tile &Horizontal", CMD_TILE_HORIZONTAL),
    Item("Tile &Vertical", CMD_TILE_VERTICAL),
    Item("&Arrange Icons", CMD_ARRANGE_ICONS),
    Separator(),
    Item("Show &Listing", CMD_SHOW_LISTING),
    Item("Show &Plot", CMD_SHOW_PLOT),
    Item("Show &Chart", CMD_SHOW_CHART),
    Item("Show &Tags", CMD_SHOW_TAGS),
    End(),

    Popup("&Help"),
    Item("&About", CMD_ABOUT),
    Item("&Licence", CMD_LICENCE),
    Separator(),
    Item("Visit &Website", CMD_VISIT_WEBSITE),
    Item("&Help", CMD_HELP),
    End(),
};
const int kFrameMenuSize = sizeof kFrameMenu / sizeof kFrameMenu[0];

const Accelerator kAccelerators[] = {
    {"Ctrl+O", CMD_OPEN},     {"Ctrl+S", CMD_SAVE},       {"F1", CMD_START},        {"F2", CMD_STOP},
    {"F3", CMD_TAKE_READING}, {"F4", CMD_MANUAL_READING}, {"F5", CMD_ADD_TEXT_TAG},
};
const int kAcceleratorCount = sizeof kAccelerators / sizeof kAccelerators[0];

}  // namespace orvane
