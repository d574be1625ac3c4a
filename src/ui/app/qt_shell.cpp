/*
 * Implements the core's Shell over the Qt frame window. Calls the core may make from its reader
 * thread (status relay wake-up, posted messages, repaints, frame requests, tag rebuilds) are
 * wrapped in lambdas and queued on this object, which is a child of the frame, so they run later
 * from the user-interface event loop. The other calls act on widgets at once. A message box or
 * file dialog finds its owner through OwnerWidget. That falls back to the active modal widget,
 * then the frame.
 */
#include "ui/app/qt_shell.h"

#include <QApplication>
#include <QMdiSubWindow>

#include "app/frame_init.h"
#include "base/frame_requests.h"
#include "base/status_line.h"
#include "controller/link.h"
#include "ui/app/document_opener.h"
#include "ui/app/frame_window.h"
#include "ui/app/message_box.h"
#include "ui/app/window_arrangement.h"
#include "ui/controller/gps_box.h"
#include "ui/files/calibration_box.h"
#include "ui/files/file_dialog_box.h"
#include "ui/views/tags_window.h"
#include "ui/views/view_window.h"

namespace orvane::ui {
namespace {

// Whether the GPS dialog or the calibration editor is open is the core's to know (the reader
// thread asks it too); the window system only finds the widget that shows it.
template <typename Box>
Box* OpenBox(const QWidget* frame, bool open) {
  // The box is searched for only among the frame's own children, and only while the core's flag
  // says it is open. A cleared flag gives nullptr even if the widget still exists.
  return open ? frame->findChild<Box*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

}  // namespace

// With the frame as parent, this object goes with the frame and shares its thread, where the
// queued lambdas run.
QtShell::QtShell(FrameWindow* frame) : QObject(frame), frame_(frame) {}

void QtShell::SetStatusText(int part, const std::string& text) {
  frame_->Status()->SetText(part, QString::fromStdString(text));
}

void QtShell::WakeStatusRelay() {
  // Queued rather than called, so the relay is drained from the event loop whichever thread wakes
  // it.
  QMetaObject::invokeMethod(
      this, [] { DrainStatusRelay(); }, Qt::QueuedConnection);
}

void QtShell::SetBusyPointer(bool busy) {
  // A cursor of the frame shows only while the pointer is over the frame.
  if (busy) {
    frame_->setCursor(Qt::WaitCursor);
  } else {
    frame_->unsetCursor();
  }
}

QWidget* QtShell::OwnerWidget(Owner owner) const {
  switch (owner) {
    case Owner::None:
      return nullptr;
    case Owner::Frame:
      return frame_;
    case Owner::GpsDialog:
      // Without an open GPS dialog this falls through to the same choice as ActiveDialog below.
      if (auto* gps = OpenBox<GpsBox>(frame_, gLink.gpsDialogOpen)) return gps;
      break;
    case Owner::ActiveDialog:
      break;
  }
  // Any modal widget that is up owns the box; with none, the frame does.
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : frame_;
}

Answer QtShell::ShowMessage(Owner owner, const std::string& text, Icon icon, Buttons buttons) {
  return ShowMessageBox(OwnerWidget(owner), text, icon, buttons);
}

void QtShell::PostMessage(Owner owner, const std::string& text, Icon icon) {
  // Text is captured by value because the caller's string may be gone before the queued lambda
  // runs.
  QMetaObject::invokeMethod(
      this,
      [this, owner, text, icon] {
        // A self-test result that arrives after its dialog closed has nothing to be shown over.
        if (owner == Owner::GpsDialog && !gLink.gpsDialogOpen) return;
        ShowMessageBox(OwnerWidget(owner), text, icon, Buttons::Ok);
      },
      Qt::QueuedConnection);
}

FileDialogResult QtShell::ShowFileDialog(const FileDialogRequest& request) {
  return RunFileDialog(OwnerWidget(request.owner), request);
}

void QtShell::RequestRepaint(View view, Area area, bool erase) {
  // Nothing is painted on the calling thread. The view is looked up only when the call runs, so a
  // view closed in between is skipped.
  QMetaObject::invokeMethod(
      this, [this, view, area, erase] { Repaint(view, area, erase); }, Qt::QueuedConnection);
}

void QtShell::Repaint(View view, Area area, bool erase) {
  switch (view) {
    case View::Frame:
      frame_->update();
      return;
    case View::Listing:
    case View::Plot:
    case View::Chart:
      // FindView gives nullptr for a view with no open window, and the request is then dropped.
      if (auto* window = frame_->FindView<ViewWindow>(view)) window->Repaint(area, erase);
      return;
    case View::Tags:
      if (auto* tags = frame_->FindView<TagsWindow>(view)) tags->Repaint(area, erase);
      return;
    case View::CalibrationEditor:
      // The calibration editor only redraws its curve; area and erase play no part for it.
      if (auto* editor = OpenBox<CalibrationBox>(frame_, gLink.calEditorOpen)) editor->RedrawCurve();
      return;
  }
}

void QtShell::PostFrameRequest(int code) {
  QMetaObject::invokeMethod(
      this, [this, code] { CarryOutFrameRequest(code); }, Qt::QueuedConnection);
}

void QtShell::CarryOutFrameRequest(int code) {
  // The shared handler takes the codes it knows. REQ_RELOAD_FONTS is the one left to the frame,
  // and any other code it declines is dropped.
  if (HandleFrameRequest(code)) return;
  if (code == REQ_RELOAD_FONTS) frame_->ReloadFonts();
}

void QtShell::PostTagsRebuild() {
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (auto* tags = frame_->FindView<TagsWindow>(View::Tags)) tags->Rebuild();
      },
      Qt::QueuedConnection);
}

bool QtShell::OpenDocument(const std::string& pathOrUrl) { return OpenWithDesktop(pathOrUrl); }

void QtShell::SetFrameTitle(const std::string& title) {
  frame_->setWindowTitle(QString::fromStdString(title));
}

void QtShell::SetViewTitle(View view, const std::string& title) {
  // A view with no child window takes no title.
  if (QMdiSubWindow* child = frame_->Child(view)) child->setWindowTitle(QString::fromStdString(title));
}

void QtShell::SendViewCommand(View view, int command) {
  if (auto* window = frame_->FindView<ViewWindow>(view)) window->ViewCommand(command);
}

bool QtShell::StartFrameTimer() { return frame_->StartTimer(); }

void QtShell::StopFrameTimer() { frame_->StopTimer(); }

void QtShell::ApplyFirstRunLayout() {
  // Maximised first, so the cascade below spreads the children over the frame's full client area.
  frame_->showMaximized();
  Cascade(frame_->MdiArea());
}

}  // namespace orvane::ui
