#pragma once
// The printer line of the print dialogs: the destination and the button that changes it.

#include <functional>

class QWidget;

namespace orvane::ui {

class PrintDestination;

// changed runs after the user chose another printer.
QWidget* PrinterGroup(QWidget* dialog, PrintDestination& destination, std::function<void()> changed = {});

}  // namespace orvane::ui
