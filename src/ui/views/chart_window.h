#pragma once
// The Chart window (class Orvane_Chart): the histogram of one channel, without scroll
// bars.

#include <QWidget>

#include "app/shell.h"

namespace orvane::ui {

class ChartWindow final : public QWidget {
  Q_OBJECT

 public:
  explicit ChartWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase);
  void ReloadFont();  // frame request 4
};

}  // namespace orvane::ui
