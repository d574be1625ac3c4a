#pragma once
// Which frame commands may be carried out now, and which carry a check mark. The menu
// shows these when it opens; a command is checked again when it arrives, so a disabled
// command is never carried out, whether chosen from the menu or by its key.

namespace orvane {

bool MenuEntryEnabled(int id);
bool MenuEntryChecked(int id);

}  // namespace orvane
