#pragma once
// The Plot window (class Orvane_Plot): a map of the recorded positions with both scroll
// bars, a strip of ten picture buttons and a box with the position under the pointer. The
// core lays it out and holds its rules (views/plot_view.h); this widget draws and forwards.

#include <QElapsedTimer>

#include "ui/views/plot_map.h"
#include "ui/views/view_window.h"

class QAbstractSlider;
class QMenu;
class QAction;

namespace orvane::ui {

class ViewButton;

class PlotWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit PlotWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase) override;
  void ReloadFont() override;  // PlotReloadFont
  // Zoom In, Zoom Out, Zoom Auto and Colours/Size: the buttons, the pop-up menu and the core.
  void ViewCommand(int command) override;

  // For tests: the button of a command id, the pop-up menu's entry of one.
  ViewButton* Button(int id) const;
  QMenu* PopupMenu() const { return menu_; }
  QAction* MenuAction(int command) const;
  const PlotMap& Map() const { return map_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  // The core moves the centre (PlotScroll); the bars only report actions.
  void scrollContentsBy(int, int) override {}

 private:
  void CreateButtons();
  void BuildPopupMenu();
  void Relayout();
  void SyncScrollBars();
  void ScrollAction(QAbstractSlider* bar, int action);
  void RunColoursBox();

  PlotMap map_;
  QRect legend_;  // where the legend was drawn last
  ViewButton* buttons_[10] = {};
  QMenu* menu_ = nullptr;
};

}  // namespace orvane::ui
