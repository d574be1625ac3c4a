#pragma once
// The standard open or save file dialog, as a file dialog mode describes it.

#include "base/shell.h"

class QWidget;

namespace orvane::ui {

FileDialogResult RunFileDialog(QWidget* owner, const FileDialogRequest& request);

}  // namespace orvane::ui
