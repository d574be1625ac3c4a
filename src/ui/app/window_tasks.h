#pragma once
// The window system's part of the frame's commands: one opener per WindowTask of the core's
// menu table (app/frame_menu.h), registered here and nowhere else. A new dialog command is
// its row in the table and its opener here.

#include <functional>
#include <map>

#include "app/frame_menu.h"

namespace orvane::ui {

class FrameWindow;

using WindowTaskOpener = std::function<void()>;
using WindowTaskOpeners = std::map<WindowTask, WindowTaskOpener>;

// Every task's opener, working on that frame.
WindowTaskOpeners FrameWindowTasks(FrameWindow* frame);

}  // namespace orvane::ui
