#include "ui/views/listing_window.h"

#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "app/frame_commands.h"
#include "app/frame_menu.h"
#include "app/menu_state.h"
#include "base/busy.h"
#include "base/status_line.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "exports/statistics_text.h"
#include "ui/app/window_classes.h"
#include "ui/views/filter_box.h"
#include "ui/views/listing_painter.h"
#include "views/listing_commands.h"
#include "views/listing_texts.h"
#include "views/listing_view.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

constexpr int kWheelNotch = 120;  // angle units of one notch of a mouse wheel

struct MenuItem {
  const char* label;  // nullptr: a separator
  int command;
};

constexpr MenuItem kPopupItems[] = {
    {text::kMenuDeleteRecord, kListingDeleteRecord},
    {nullptr, 0},
    {text::kMenuStartRecord, CMD_START},
    {text::kMenuStopRecord, CMD_STOP},
    {text::kMenuClearRecords, CMD_CLEAR},
    {text::kMenuFilterRecords, CMD_FILTER},
    {text::kMenuShowStatistics, CMD_STATISTICS},
    {nullptr, 0},
    {text::kMenuShowLocation, kListingShowLocation},
    {text::kMenuHideLocation, kListingHideLocation},
};

std::optional<ListingScrollAction> ScrollActionOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return ListingScrollAction::LineUp;
    case QAbstractSlider::SliderSingleStepAdd:
      return ListingScrollAction::LineDown;
    case QAbstractSlider::SliderPageStepSub:
      return ListingScrollAction::PageUp;
    case QAbstractSlider::SliderPageStepAdd:
      return ListingScrollAction::PageDown;
    case QAbstractSlider::SliderToMinimum:
      return ListingScrollAction::Top;
    case QAbstractSlider::SliderToMaximum:
      return ListingScrollAction::Bottom;
    case QAbstractSlider::SliderMove:
      return ListingScrollAction::Thumb;
    default:
      return std::nullopt;
  }
}

}  // namespace

ListingWindow::ListingWindow(QWidget* parent)
    : ViewWindow({kListingClass, keys::kListing, true, false}, parent) {
  BusyGuard busy;
  QScrollBar* bar = verticalScrollBar();
  bar->setRange(0, kListingScrollRange);
  // The bar only reports what the user did; the window moves the thumb to where the list
  // is (so it is drawn once, and only when it moves), and it keeps one size.
  bar->setSingleStep(0);
  bar->setPageStep(0);
  glyphs_.SetFont(font());
  connect(bar, &QAbstractSlider::actionTriggered, this, &ListingWindow::ScrollAction);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, this, [this] {
    PlaceColumns();
    viewport()->update();
  });
  Relayout();
  BuildPopupMenu();
  ListingResetScroll();
  shown_ = Now();
}

void ListingWindow::BuildPopupMenu() {
  menu_ = std::make_unique<QMenu>();
  for (const MenuItem& item : kPopupItems) {
    if (!item.label) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(QString::fromLatin1(item.label));
    action->setObjectName(QString::number(item.command));
    const int command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { PopupCommand(command); });
  }
}

QAction* ListingWindow::MenuAction(int command) const {
  return menu_->findChild<QAction*>(QString::number(command), Qt::FindDirectChildrenOnly);
}

// The texts are measured only when the font, the formats, the calibration, the channel
// names or the input numbers shown changed: comparing what they depend on is cheap, and a
// calibration can change without the Listing being asked to repaint.
bool ListingWindow::MeasureColumns() {
  ListingWidthInputs now;
  TakeListingWidthInputs(now);
  if (measured_ && SameListingWidthInputs(now, measuredFor_)) return false;
  measuredFor_ = now;
  measured_ = true;
  const ListingColumnWidths least = MeasureListingColumns(glyphs_, font());
  if (least == least_) return false;
  least_ = least;
  return true;
}

void ListingWindow::Relayout() {
  MeasureColumns();
  FitColumns();
}

// The horizontal bar spans what the columns need beyond the window's width; it shows
// only while they need more.
void ListingWindow::FitColumns() {
  const int width = viewport()->width();
  QScrollBar* bar = horizontalScrollBar();
  bar->setRange(0, ListingContentWidth(width, least_) - width);
  bar->setPageStep(width);
  bar->setSingleStep(fontMetrics().height());
  PlaceColumns();
}

void ListingWindow::PlaceColumns() {
  const QSize size = viewport()->size();
  layout_ = ComputeListingLayout({0, 0, size.width(), size.height()}, fontMetrics().height(), least_,
                                 horizontalScrollBar()->value());
  gViews.listing.pageLines = layout_.pageLines;
}

void ListingWindow::ReloadFont() {
  ViewWindow::ReloadFont();
  glyphs_.SetFont(font());
  measured_ = false;
  Relayout();
  ShowWhole();
}

// The top index is brought back to the last page when it ran past it; the core keeps the
// value the window shows.
ListingShown ListingWindow::Now() {
  const int count = gSurvey.records.count;
  gViews.listing.topIndex = ClampListingTop(gViews.listing.topIndex, count, layout_.pageLines);
  return {gViews.listing.topIndex, count};
}

void ListingWindow::ShowWhole() {
  shown_ = Now();
  SyncScrollBar();
  viewport()->update();
}

void ListingWindow::SyncScrollBar() {
  verticalScrollBar()->setValue(
      ListingScrollPos(gViews.listing.topIndex, gSurvey.records.count, layout_.pageLines));
}

void ListingWindow::Repaint(Area area, bool) {
  switch (area) {
    case Area::ListingCurrentValues:
      viewport()->update(ToQRect(layout_.footer));
      return;
    case Area::ListingRows: {
      const ListingShown now = Now();
      SyncScrollBar();
      Redraw(PlanListingRepaint(shown_, now, layout_.pageLines), now);
      return;
    }
    default:
      ShowWhole();
      return;
  }
}

// Scrolls the pixels that stay valid and marks the rest for drawing; from here on the
// window shows `now` (what is marked is drawn from the same state).
void ListingWindow::Redraw(const ListingRepaint& plan, ListingShown now) {
  QWidget* area = viewport();
  if (plan.wholeBody) {
    area->update(ToQRect(ListingBodyRect(layout_)));
  } else {
    if (plan.scrollLines != 0) {
      area->scroll(0, -plan.scrollLines * layout_.lineHeight, ToQRect(ListingScrollRect(layout_)));
      area->update(ToQRect(ListingUncoveredStrip(layout_, plan.scrollLines)));
    }
    if (plan.firstRow <= plan.lastRow)
      area->update(ToQRect(ListingRowsBand(layout_, plan.firstRow, plan.lastRow)));
  }
  if (plan.footer) area->update(ToQRect(layout_.footer));
  shown_ = now;
}

void ListingWindow::MoveTo(int topIndex) {
  gViews.listing.topIndex = topIndex;
  const ListingShown now = Now();
  SyncScrollBar();
  Redraw(PlanListingRepaint(shown_, now, layout_.pageLines), now);
}

void ListingWindow::ScrollAction(int action) {
  const std::optional<ListingScrollAction> scroll = ScrollActionOf(action);
  if (!scroll) return;
  const ListingShown now = Now();
  const int current = now.topIndex;
  const int thumb = verticalScrollBar()->sliderPosition();
  const int target = ListingScrollTarget(*scroll, current, now.recordCount, layout_.pageLines, thumb);
  if (target != current) {
    MoveTo(target);
  } else {
    SyncScrollBar();  // the thumb goes back to where the list is
  }
}

void ListingWindow::wheelEvent(QWheelEvent* event) {
  wheelRemainder_ += event->angleDelta().y();
  const int notches = wheelRemainder_ / kWheelNotch;
  wheelRemainder_ -= notches * kWheelNotch;
  event->accept();
  if (notches == 0) return;
  const ListingShown now = Now();
  const int current = now.topIndex;
  const int target = ClampListingTop(current - notches * QApplication::wheelScrollLines(), now.recordCount,
                                     layout_.pageLines);
  if (target != current) MoveTo(target);
}

void ListingWindow::resizeEvent(QResizeEvent* event) {
  ViewWindow::resizeEvent(event);
  Relayout();
  ShowWhole();
}

// Draws the list as the window shows it: a part of the body is drawn as the pixels around
// it show it, and the repaints still to come bring it all up to date.
void ListingWindow::paintEvent(QPaintEvent* event) {
  if (MeasureColumns()) {
    FitColumns();
    viewport()->update();
  }
  QPainter painter(viewport());
  PaintListing(painter, glyphs_, layout_, event->rect(), shown_.topIndex, gSurvey.records.count);
}

void ListingWindow::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) {
    ViewWindow::mousePressEvent(event);
    return;
  }
  StatusMessage("%s", text::kListingPopupMenu);
  const int count = std::min(shown_.recordCount, gSurvey.records.count);
  clicked_ = ListingRecordAt(layout_, static_cast<int>(event->position().y()), shown_.topIndex, count);
  const bool onRecord = ListingRecordCommandAllowed(clicked_);
  MenuAction(kListingDeleteRecord)->setEnabled(onRecord);
  MenuAction(kListingShowLocation)->setEnabled(onRecord);
  MenuAction(CMD_FILTER)->setEnabled(ListingFilterOffered(gSurvey));
  for (int command : {CMD_START, CMD_STOP, CMD_CLEAR})
    MenuAction(command)->setEnabled(MenuEntryEnabled(command));
  menu_->popup(event->globalPosition().toPoint());
}

void ListingWindow::PopupCommand(int command) {
  switch (command) {
    case kListingDeleteRecord:
      ListingDeleteRecord(clicked_);
      return;
    case CMD_START:
    case CMD_STOP:
    case CMD_CLEAR:
      CarryOutFrameCommand(command);
      return;
    case CMD_FILTER:
    case CMD_STATISTICS:
      ViewCommand(command);
      return;
    case kListingShowLocation:
      ListingShowLocation(clicked_);
      return;
    case kListingHideLocation:
      ListingHideLocation();
      return;
    default:
      return;
  }
}

void ListingWindow::ViewCommand(int command) {
  switch (command) {
    case CMD_STATISTICS:
      ShowStatisticsBox();
      return;
    case CMD_FILTER:
      if (!ListingBeginFilter()) return;
      if (FilterBox(this).exec() == QDialog::Accepted) ListingRecordsRemoved();
      return;
    default:
      return;
  }
}

}  // namespace orvane::ui
