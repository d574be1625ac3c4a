#pragma once
// The Plot window (class Orvane_Plot): a map of the recorded positions, with both
// scroll bars.

#include "ui/views/view_window.h"

namespace orvane::ui {

class PlotWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit PlotWindow(QWidget* parent = nullptr);
};

}  // namespace orvane::ui
