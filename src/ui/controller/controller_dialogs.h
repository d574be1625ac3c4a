#pragma once
// The frame's commands that open the controller link's dialogs.

class QWidget;

namespace orvane::ui {

// Runs the dialog of command id modally over the frame; false for any other command.
bool RunControllerDialog(QWidget* frame, int id);

}  // namespace orvane::ui
