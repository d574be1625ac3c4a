#pragma once
// The program's message boxes: titled "ORVANE", modal to their owner.

#include <string>

#include "base/shell.h"

class QWidget;

namespace orvane::ui {

Answer ShowMessageBox(QWidget* owner, const std::string& text, Icon icon, Buttons buttons);

}  // namespace orvane::ui
