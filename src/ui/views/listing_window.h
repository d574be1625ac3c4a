#pragma once
// The Listing window (class Orvane_Listing): one line per record under a band of column
// titles, the live values in a footer, a vertical scroll bar and a pop-up menu. The core
// lays it out, writes its texts and holds its rules; this widget measures, draws and
// forwards. A horizontal scroll bar shows while the columns' texts need more than the
// window's width.

#include <QMenu>
#include <memory>

#include "ui/views/glyph_text.h"
#include "ui/views/view_window.h"
#include "views/listing_layout.h"
#include "views/listing_scroll.h"
#include "views/listing_widths.h"

class QAction;

namespace orvane::ui {

class ListingWindow final : public ViewWindow {
  Q_OBJECT

 public:
  explicit ListingWindow(QWidget* parent = nullptr);

  void Repaint(Area area, bool erase) override;
  void ReloadFont() override;  // ListingReloadFont

  // Record > Filter... and Record > Statistics, passed on by the frame.
  void ViewCommand(int command) override;

  // What the window computed and showed, for its tests.
  const ListingLayout& Layout() const { return layout_; }
  ListingShown Shown() const { return shown_; }
  int ClickedRecord() const { return clicked_; }
  QMenu* PopupMenu() const { return menu_.get(); }
  QAction* MenuAction(int command) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // The window moves its own pixels (ScrollAction); the scroll bar only reports actions.
  void scrollContentsBy(int, int) override {}

 private:
  void BuildPopupMenu();
  bool MeasureColumns();
  void Relayout();
  void FitColumns();
  void PlaceColumns();
  ListingShown Now();
  void ShowWhole();  // everything drawn again from the list as it is now
  void SyncScrollBar();
  void ScrollAction(int action);
  void MoveTo(int topIndex);
  void Redraw(const ListingRepaint& plan, ListingShown now);
  void PopupCommand(int command);

  ListingLayout layout_{};
  GlyphText glyphs_;          // the font's glyphs, for the numbers of the rows
  ListingShown shown_{0, 0};  // what the pixels show, or will once pending repaints are done
  int clicked_ = -1;          // the record under the last right-click; -1 for none
  int wheelRemainder_ = 0;    // a part of a wheel notch not yet turned into lines

  ListingColumnWidths least_{};       // the columns' least widths in the font
  ListingWidthInputs measuredFor_{};  // what they were measured for
  bool measured_ = false;             // false: measure again (a new font)
  // Not a child of the window: its entries carry the frame's command ids as their names,
  // and a search of the frame for a menu entry finds the frame's own.
  std::unique_ptr<QMenu> menu_;
};

}  // namespace orvane::ui
