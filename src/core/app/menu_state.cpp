#include "app/menu_state.h"

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "data/record_store.h"
#include "data/survey.h"

namespace orvane {

bool MenuEntryEnabled(int id) {
  const bool recording = TestState(STATE_RECORDING);
  const bool records = gSurvey.records.count > 0;
  switch (id) {
    case CMD_SAVE:
      return TestState(STATE_CHANGED) && HasDataFileName() && records;
    case CMD_CLOSE:
      return HasDataFileName();
    case CMD_CREATE_LISTING_FILE:
    case CMD_EXPORT:
    case CMD_PRINT_LISTING:
    case CMD_PRINT_PLOT:
    case CMD_CLEAR:
    case CMD_FILTER:
    case CMD_STATISTICS:
      return records && !recording;
    case CMD_STOP:
      return recording;
    case CMD_OPEN:
    case CMD_SAVE_AS:
    case CMD_START:
    case CMD_TAKE_READING:
    case CMD_RECORD_SETTINGS:
    case CMD_CALIBRATION:
    case CMD_PC_PORT:
    case CMD_GPS:
    case CMD_GPS_DIFF:
    case CMD_AR3000A:
    case CMD_VSX3300:
    case CMD_RESET_CONTROLLER:
      return !recording;
    default:
      return true;
  }
}

bool MenuEntryChecked(int id) {
  switch (id) {
    case CMD_GPS_DIFF:
      return TestState(STATE_GPS_DIFF_MODE);
    case CMD_AR3000A:
      return TestState(STATE_AR3000A_MODE);
    case CMD_VSX3300:
      return TestState(STATE_VSX_MODE);
    default:
      return false;
  }
}

}  // namespace orvane
