#pragma once
// The Chart window (class Orvane_Chart): the histogram of one channel, without scroll
// bars.

#include "ui/views/view_window.h"

namespace orvane::ui {

class ChartWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit ChartWindow(QWidget* parent = nullptr);
};

}  // namespace orvane::ui
