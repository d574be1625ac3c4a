#include "ui/app/frame_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QIcon>

#include "app/app_texts.h"
#include "app/frame_geometry.h"
#include "app/frame_menu.h"
#include "app/recording_engine.h"
#include "app/requested_file.h"
#include "base/busy.h"
#include "base/frame_requests.h"
#include "base/status_line.h"
#include "ui/app/child_window_keys.h"
#include "ui/app/child_windows.h"
#include "ui/app/frame_menu_bar.h"
#include "ui/app/qt_shell.h"
#include "ui/app/window_classes.h"
#include "ui/app/window_placement.h"
#include "ui/app/window_tasks.h"
#include "ui/views/view_window.h"

namespace orvane::ui {
namespace {

constexpr int kDismissLimit = 16;  // nested dialogs closed at most; each closes the one in front
constexpr int kQuietCheckMilliseconds = 250;

}  // namespace

FrameWindow::FrameWindow() {
  setObjectName(kFrameClass);
  setWindowTitle(QString::fromUtf8(text::kProgramTitle));
  setWindowIcon(QIcon(QString::fromUtf8(kFrameIcon)));

  area_ = new QMdiArea(this);
  area_->setBackground(kFrameBackground);
  area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(area_);
  status_ = new StatusBar(this);
  setStatusBar(status_);

  tasks_ = FrameWindowTasks(this);
  const CommandDispatcher dispatch = [this](int id) { CarryOutCommand(id); };
  BuildFrameMenu(this, dispatch);
  InstallAccelerators(this, dispatch);
  InstallChildWindowKeys(this, area_);

  timer_.setInterval(kFrameTimerMilliseconds);
  connect(&timer_, &QTimer::timeout, this, [] { FrameTimerTick(); });
  handed_.setSingleShot(true);
  handed_.setInterval(kQuietCheckMilliseconds);
  connect(&handed_, &QTimer::timeout, this, &FrameWindow::OpenWhenQuiet);

  shell_ = new QtShell(this);
  InstallShell(shell_);
  shell_->PostFrameRequest(REQ_INITIALISE);
}

FrameWindow::~FrameWindow() {
  // The children still write their placement as they go, but the core no longer reaches
  // this frame.
  if (&GetShell() == shell_) InstallShell(nullptr);
}

int FrameWindow::ChildSlot(View kind) {
  switch (kind) {
    case View::Listing:
      return 0;
    case View::Plot:
      return 1;
    case View::Chart:
      return 2;
    case View::Tags:
      return 3;
    default:
      return -1;
  }
}

QMdiSubWindow* FrameWindow::Child(View kind) const {
  const int slot = ChildSlot(kind);
  if (slot < 0) return nullptr;
  // A closed child is hidden at once and destroyed a moment later.
  QMdiSubWindow* child = children_[slot].data();
  return child && !child->isHidden() ? child : nullptr;
}

QMdiSubWindow* FrameWindow::OpenChild(View kind) {
  const int slot = ChildSlot(kind);
  if (slot < 0) return nullptr;
  QMdiSubWindow* child = CreateChildWindow(area_, ChildTitle(kind), kind);
  children_[slot] = child;
  return child;
}

void FrameWindow::BringToTop(View kind) {
  QMdiSubWindow* child = Child(kind);
  if (!child) return;
  area_->setActiveSubWindow(child);
  child->raise();
}

// The core refuses a command whose menu entry is disabled now, whatever brought it.
void FrameWindow::CarryOutCommand(int id) {
  if (CarryOutFrameCommand(id)) return;
  const MenuItem* command = FindMenuCommand(id);
  if (!command) return;
  const auto opener = tasks_.find(command->task);
  if (opener != tasks_.end()) opener->second();
}

void FrameWindow::ShowCommand(View kind) {
  if (!Child(kind)) {
    if (!OpenChild(kind)) return;
    StatusMessage(text::kWindowOpened, ChildTitle(kind));
  }
  BringToTop(kind);
}

bool FrameWindow::StartTimer() {
  timer_.start();
  return timer_.isActive();
}

void FrameWindow::StopTimer() { timer_.stop(); }

void FrameWindow::BringToFront() {
  setWindowState(windowState() & ~Qt::WindowMinimized);
  show();
  raise();
  activateWindow();
}

void FrameWindow::OpenHandedFile(const QByteArray& path) {
  RequestDataFile(path.constData());
  OpenWhenQuiet();
}

void FrameWindow::OpenWhenQuiet() {
  if (exiting_) return;
  if (QApplication::activeModalWidget() || IsBusy()) {
    handed_.start();
    return;
  }
  OpenRequestedFile();
}

void FrameWindow::ReloadFonts() {
  for (View kind : {View::Listing, View::Plot, View::Chart}) {
    if (auto* view = FindView<ViewWindow>(kind)) view->ReloadFont();
  }
}

void FrameWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  status_->SetEdges(StatusBarEdges(width()));
  RememberPlace();
}

void FrameWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  RememberPlace();
}

void FrameWindow::RememberPlace() {
  if (isVisible()) outer_ = OuterRectangle(this);
}

// Disabling the frame (the sign-on picture does) takes the focus from the active child;
// it gets it back, so the frame reactivates with the same child in front.
void FrameWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() != QEvent::EnabledChange || !isEnabled()) return;
  if (QMdiSubWindow* active = area_->activeSubWindow()) active->setFocus();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  if (exiting_) return;
  exiting_ = true;
  if (!RunExitSequence(GatherLayout(OuterRectangle(this)), ExitRequest::User)) {
    // The data the user wanted saved was not: the program goes on, unless a termination
    // signal came while the question was open.
    event->ignore();
    exiting_ = false;
    if (systemEndWaiting_) EndBySystem();
    return;
  }
  // Destroyed once this event is done; each child writes its placement as it goes.
  deleteLater();
}

void FrameWindow::EndBySystem() {
  if (exiting_) {
    systemEndWaiting_ = true;  // the user's exit is asking about saving; it ends the program
    return;
  }
  exiting_ = true;
  RunExitSequence(GatherLayout(OuterRectangle(this)), ExitRequest::System);
  // Nobody answers now: a question still open is dismissed and any later one declined,
  // so the code that asked unwinds and the frame can go.
  InstallShell(nullptr);
  for (int open = 0; open < kDismissLimit; ++open) {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) break;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->reject();
    } else {
      modal->close();
    }
  }
  deleteLater();
}

void FrameWindow::EndWithoutDisplay() {
  if (exiting_) return;
  exiting_ = true;
  // Status texts, the timer and repaints must not reach widgets whose display has gone.
  InstallShell(nullptr);
  RunExitSequence(GatherLayout(outer_), ExitRequest::System);
  for (const QPointer<QMdiSubWindow>& child : children_) {
    if (auto* window = qobject_cast<ChildWindow*>(child.data()); window && !window->isHidden()) {
      window->WritePlacement();
    }
  }
}

FrameLayout FrameWindow::GatherLayout(const QRect& outer) const {
  FrameLayout layout{};
  layout.listingOpen = Child(View::Listing) != nullptr;
  layout.plotOpen = Child(View::Plot) != nullptr;
  layout.chartOpen = Child(View::Chart) != nullptr;
  layout.tagsOpen = Child(View::Tags) != nullptr;
  layout.minimised = isMinimized();
  layout.maximised = isMaximized();
  layout.x = outer.x();
  layout.y = outer.y();
  layout.width = outer.width();
  layout.height = outer.height();
  return layout;
}

}  // namespace orvane::ui
