#pragma once
// The Plot window (class Orvane_Plot): a map of the recorded positions, with both
// scroll bars.

#include <QAbstractScrollArea>

#include "app/shell.h"

namespace orvane::ui {

class PlotWindow final : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit PlotWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase);
  void ReloadFont();  // frame request 4
};

}  // namespace orvane::ui
