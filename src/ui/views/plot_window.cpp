/*
 * Widget of the Plot window; the core in gViews.plot holds its state. The constructor wires both
 * scroll bars, the ten buttons and the pop-up menu, then lays out from the viewport size. Presses,
 * menu picks, scrolls and pointer moves go to core calls, and the widget then follows the core:
 * bar positions, button looks and repaint areas. Repaint chooses how much to invalidate: the
 * pointer box, the pending squares of the map, or everything. paintEvent draws the strip and the
 * pointer box, brings the PlotMap image up to date and copies the needed part. It then draws the
 * legend and reports the elapsed time to PlotEndPaint.
 */
#include "ui/views/plot_window.h"

#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <optional>

#include "base/busy.h"
#include "base/status_line.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "exports/exports_texts.h"
#include "map/background_map.h"
#include "ui/app/window_classes.h"
#include "ui/exports/save_picture_box.h"
#include "ui/views/colours_box.h"
#include "ui/views/plot_legend_painter.h"
#include "ui/views/view_button.h"
#include "ui/views/view_drawing.h"
#include "views/plot_follow.h"
#include "views/plot_legend.h"
#include "views/plot_texts.h"
#include "views/view_buttons.h"
#include "views/view_state.h"

namespace orvane::ui {
namespace {

// Indexed by button number k; the first kPlotChannelChoices entries are the channel buttons.
constexpr const char* kButtonTexts[kPlotButtonCount] = {
    "Ch1", "Ch2", "Ch3", "Ch4", "All", "Best", "Zoom In", "Zoom Out", "Zoom Auto", "Colours"};

struct MenuItem {
  const char* label;  // nullptr: a separator
  int command;
  bool checkable;
};

// Each action's objectName is set to its command number, which is how MenuAction finds it.
// Checkable entries are ticked when the menu opens.
constexpr MenuItem kPopupItems[] = {
    {"Zoom &In", kPlotZoomInCommand, false},
    {"Zoom &Out", kPlotZoomOutCommand, false},
    {"Zoom A&uto", kPlotZoomAutoCommand, false},
    {nullptr, 0, false},
    {"&Colours/Size", kPlotColoursCommand, false},
    // Beyond the original menu: the legend, the background map, Follow and the picture.
    {nullptr, 0, false},
    {"Show &Legend", kPlotLegendCommand, true},
    {"Background &Map...", kPlotBackgroundMapCommand, false},
    {"Show Back&ground Map", kPlotShowBackgroundCommand, true},
    {"&Follow", kPlotFollowCommand, true},
    {nullptr, 0, false},
    {"Save as &Picture...", kPlotSavePictureCommand, false},
};

// A button's look comes from its index in the strip, whether it is held down, and the core's
// current facts.
ButtonLook LookOf(const ViewButton& button) {
  return PlotButtonLook(button.Id() - kPlotButtonFirstId, button.isDown(), PlotButtonFacts());
}

// Maps Qt slider actions to the core's scroll actions; any other action maps to nullopt, and
// ScrollAction then ignores it.
std::optional<ScrollAction> ScrollActionOf(int sliderAction) {
  switch (sliderAction) {
    case QAbstractSlider::SliderSingleStepSub:
      return ScrollAction::LineBack;
    case QAbstractSlider::SliderSingleStepAdd:
      return ScrollAction::LineForward;
    case QAbstractSlider::SliderPageStepSub:
      return ScrollAction::PageBack;
    case QAbstractSlider::SliderPageStepAdd:
      return ScrollAction::PageForward;
    case QAbstractSlider::SliderToMinimum:
      return ScrollAction::First;
    case QAbstractSlider::SliderToMaximum:
      return ScrollAction::Last;
    case QAbstractSlider::SliderMove:
      return ScrollAction::Thumb;
    default:
      return std::nullopt;
  }
}

// The pointer box with its bevel around it.
QRect PointerBoxArea() { return ToQRect(gViews.plot.layout.pointerBox).adjusted(-1, -1, 2, 2); }

}  // namespace

// The busy guard lasts the whole construction. The core's view is reset before the layout and
// before the bars copy its positions.
PlotWindow::PlotWindow(QWidget* parent) : ViewWindow({kPlotClass, keys::kPlot, true, true}, parent) {
  BusyGuard busy;
  viewport()->setMouseTracking(true);
  for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
    // Both bars share one fixed range; the core turns their positions into map movement.
    bar->setRange(0, kScrollRange);
    connect(bar, &QAbstractSlider::actionTriggered, this,
            [this, bar](int action) { ScrollAction(bar, action); });
  }
  CreateButtons();
  PlotResetView();
  BuildPopupMenu();
  Relayout();
  SyncScrollBars();
}

void PlotWindow::CreateButtons() {
  for (int k = 0; k < kPlotButtonCount; ++k) {
    const int id = kPlotButtonFirstId + k;
    auto* button = new ViewButton(id, kButtonTexts[k], LookOf, viewport());
    const PixelRect place = PlotButtonRect(k);
    button->move(place.left, place.top);
    buttons_[k] = button;
    if (k < kPlotChannelChoices) {
      // The channel buttons act as a radio group whose choice survives the press.
      connect(button, &QAbstractButton::pressed, this, [this, k] {
        // A false return leaves every button as it was. On success all channel buttons are
        // refreshed, so the one chosen before pops back up.
        if (!PlotChooseChannel(k)) return;
        for (int c = 0; c < kPlotChannelChoices; ++c) buttons_[c]->Refresh();
      });
    } else {
      // Other buttons act on clicked, that is on release over the button. Their id is the command
      // sent to ViewCommand.
      connect(button, &QAbstractButton::clicked, this, [this, id] { ViewCommand(id); });
    }
  }
}

void PlotWindow::BuildPopupMenu() {
  menu_ = new QMenu(this);
  for (const MenuItem& item : kPopupItems) {
    if (!item.label) {
      menu_->addSeparator();
      continue;
    }
    QAction* action = menu_->addAction(QString::fromUtf8(item.label));
    action->setObjectName(QString::number(item.command));
    action->setCheckable(item.checkable);
    const int command = item.command;
    connect(action, &QAction::triggered, this, [this, command] { ViewCommand(command); });
  }
  // The ticks are read from the core each time the menu opens. Show Background Map is enabled only
  // while a map is named.
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    MenuAction(kPlotLegendCommand)->setChecked(gViews.plot.showLegend);
    MenuAction(kPlotFollowCommand)->setChecked(PlotFollowOn());
    MenuAction(kPlotShowBackgroundCommand)->setChecked(BackgroundMapDrawn());
    MenuAction(kPlotShowBackgroundCommand)->setEnabled(BackgroundMapNamed());
  });
}

ViewButton* PlotWindow::Button(int id) const {
  const int k = id - kPlotButtonFirstId;
  // Ids outside the strip give nullptr.
  return k >= 0 && k < kPlotButtonCount ? buttons_[k] : nullptr;
}

QAction* PlotWindow::MenuAction(int command) const {
  // Looks the action up by the objectName BuildPopupMenu gave it; gives nullptr for a command with
  // no entry.
  return menu_->findChild<QAction*>(QString::number(command));
}

void PlotWindow::Relayout() {
  const QSize client = viewport()->size();
  // The area may have moved or changed size, so the cached map image is marked stale.
  PlotSetLayout({0, 0, client.width(), client.height()});
  map_.Invalidate();
}

void PlotWindow::SyncScrollBars() {
  // The blockers keep these set values from emitting signals back into the window.
  const QSignalBlocker blockH(horizontalScrollBar());
  const QSignalBlocker blockV(verticalScrollBar());
  horizontalScrollBar()->setValue(gViews.plot.horizontalPosition);
  verticalScrollBar()->setValue(gViews.plot.verticalPosition);
}

void PlotWindow::Repaint(Area area, bool erase) {
  switch (area) {
    case Area::PlotPointerBox:
      viewport()->update(PointerBoxArea());
      break;
    case Area::PlotMap:
      // Erasing marks the image stale and repaints the whole area. Otherwise only PendingArea of a
      // fresh plan is repainted, which is still the whole area when the plan no longer extends the
      // image.
      if (erase) {
        map_.Invalidate();
        viewport()->update(ToQRect(gViews.plot.layout.area));
      } else {
        viewport()->update(map_.PendingArea(PlotBeginPaint()));
      }
      break;
    // Any other area repaints the whole window from scratch.
    default:
      map_.Invalidate();
      viewport()->update();
      break;
  }
  // After every request the bars and buttons follow the core; Refresh repaints only the buttons
  // whose look changed.
  SyncScrollBars();
  for (ViewButton* button : buttons_) button->Refresh();
}

void PlotWindow::ReloadFont() {
  ViewWindow::ReloadFont();
  Relayout();
  // With the new layout the core sets both bars again before they are synced.
  PlotSetScrollPos(kPlotVerticalBar | kPlotHorizontalBar);
  SyncScrollBars();
  viewport()->update();
}

void PlotWindow::ViewCommand(int command) {
  // The core carries out the commands it knows and returns true; the rest open boxes or toggle
  // settings here.
  if (PlotCarryOutCommand(command)) return;
  switch (command) {
    case kPlotColoursCommand:
      RunColoursBox();
      return;
    case kPlotLegendCommand:
      PlotShowLegend(!gViews.plot.showLegend);
      return;
    case kPlotFollowCommand:
      PlotSetFollow(!PlotFollowOn());
      return;
    case kPlotBackgroundMapCommand:
      ChooseBackgroundMap(Owner::Frame);
      return;
    case kPlotShowBackgroundCommand:
      ShowBackgroundMap(!BackgroundMapDrawn(), Owner::Frame);
      return;
    case kPlotSavePictureCommand:
      StatusMessage("%s", text::kPictureStatus);
      // Runs modally with the window's font.
      SavePictureBox(this, font()).exec();
      return;
    default:
      return;
  }
}

void PlotWindow::RunColoursBox() {
  StatusMessage("%s", text::kSetPlotColours);
  ColoursBox box(this);
  box.exec();
}

void PlotWindow::ScrollAction(QAbstractSlider* bar, int action) {
  const std::optional<orvane::ScrollAction> scroll = ScrollActionOf(action);
  if (!scroll) return;
  const bool across = bar == horizontalScrollBar();
  // Passes sliderPosition so a drag reports where the thumb is. The thumb is then put where the
  // core placed the view.
  PlotScroll(across ? PlotAxis::Longitude : PlotAxis::Latitude, *scroll, bar->sliderPosition());
  bar->setSliderPosition(across ? gViews.plot.horizontalPosition : gViews.plot.verticalPosition);
}

void PlotWindow::paintEvent(QPaintEvent* event) {
  QElapsedTimer clock;
  clock.start();
  {
    QPainter painter(viewport());
    painter.setFont(font());
    const PlotLayoutRects& layout = gViews.plot.layout;
    DrawButtonStrip(painter, layout.strip);
    DrawTextBox(painter, layout.pointerBox, QString::fromUtf8(PlotPointerBoxText()));
    const PlotPaintPlan plan = PlotBeginPaint();
    // Update runs before the copy so the image matches this plan. Its changed rect is not needed,
    // since Qt already limits the paint to event->rect().
    map_.Update(plan, font());
    const QRect shown = event->rect() & map_.Area();
    if (!map_.Image().isNull() && !shown.isEmpty()) {
      // Copies only the part of the map inside the event's rect, shifted into image coordinates.
      painter.drawImage(shown.topLeft(), map_.Image(), shown.translated(-map_.Area().topLeft()));
    }
    // The legend goes on the viewport over the copied image, never into the cached image.
    const QRect legend = gViews.plot.showLegend ? DrawPlotLegend(painter, plan) : QRect();
    // A record appended can send the legend to another corner: both places are drawn again.
    if (legend != legend_) viewport()->update(legend | legend_);
    legend_ = legend;
  }
  PlotEndPaint(clock.elapsed());
}

void PlotWindow::resizeEvent(QResizeEvent* event) {
  ViewWindow::resizeEvent(event);
  Relayout();
  viewport()->update();
  // Once the frame knows the window: a window being created is not its child yet.
  QMetaObject::invokeMethod(
      this, [] { PlotSetTitle(); }, Qt::QueuedConnection);
}

void PlotWindow::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  // The box is repainted only when PlotPointerMoved returns true.
  if (PlotPointerMoved(at.x(), at.y())) viewport()->update(PointerBoxArea());
}

void PlotWindow::mousePressEvent(QMouseEvent* event) {
  // Opens only for the right button, when the core offers the menu and the menu exists.
  if (event->button() != Qt::RightButton || !PlotPopupMenuOffered(gSurvey) || !menu_) return;
  StatusMessage("%s", text::kPlotPopUpMenu);
  menu_->popup(event->globalPosition().toPoint());
}

}  // namespace orvane::ui
