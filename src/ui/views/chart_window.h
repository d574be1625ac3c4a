#pragma once
// The Chart window (class Orvane_Chart): the hit count of each reading of one channel as a
// curve over the calibrated value, four channel buttons and the readout under the
// pointer; no scroll bars. The core lays it out and holds its rules (views/chart_view.h);
// this widget draws and forwards.

#include "ui/views/view_window.h"

namespace orvane::ui {

class ViewButton;

class ChartWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit ChartWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase) override;
  void ReloadFont() override;  // ChartReloadFont

  ViewButton* Button(int id) const;  // for tests

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Relayout();
  void RefreshButtons();

  ViewButton* buttons_[4] = {};
};

}  // namespace orvane::ui
