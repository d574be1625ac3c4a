#pragma once
// The frame's menu bar and accelerator keys, built from the core's menu table. Every menu
// entry and every key reports its command id to one dispatcher.

#include <functional>

class QMainWindow;
class QMenu;

namespace orvane::ui {

using CommandDispatcher = std::function<void(int id)>;

// Fills the frame's menu bar. Each command's action is named by its id ("40022"); each
// menu applies the menu state rules to its entries when it is about to show.
void BuildFrameMenu(QMainWindow* frame, const CommandDispatcher& dispatch);

// The menu table's keys as shortcuts of the whole frame window, whatever child has the
// focus. They are not tied to the menu's actions, so a key reaches the dispatcher (which
// refuses a disabled command) even while the menu shows the entry greyed out.
void InstallAccelerators(QMainWindow* frame, const CommandDispatcher& dispatch);

// The enabled states and check marks of one menu's entries, from the state rules.
void ApplyMenuState(QMenu* menu);

}  // namespace orvane::ui
