/*
 * Answers whether a command is enabled or checked from its row in the menu table. It weighs that
 * row against the state word, the survey's record count and whether a data file is attached.
 */
#include "app/menu_state.h"

#include "app/frame_menu.h"
#include "base/state_word.h"
#include "data/record_store.h"
#include "data/survey.h"

namespace orvane {

bool MenuEntryEnabled(int id) {
  const MenuItem* command = FindMenuCommand(id);
  // An id that is not a command in the table counts as enabled, so it is never refused here.
  if (!command) return true;
  const bool recording = TestState(STATE_RECORDING);
  const bool records = gSurvey.records.count > 0;
  switch (command->enable) {
    case EnableRule::Always:
      return true;
    case EnableRule::Idle:
      return !recording;
    case EnableRule::Recording:
      return recording;
    case EnableRule::IdleWithRecords:
      return records && !recording;
    case EnableRule::Save:
      return TestState(STATE_CHANGED) && HasDataFileName() && records;
    case EnableRule::Close:
      return HasDataFileName();
  }
  return true;
}

bool MenuEntryChecked(int id) {
  const MenuItem* command = FindMenuCommand(id);
  // A checkBit of 0 means the entry is never checked. For example, the VSX3300 entry is checked
  // while STATE_VSX_MODE is set.
  return command && command->checkBit != 0 && TestState(command->checkBit);
}

}  // namespace orvane
