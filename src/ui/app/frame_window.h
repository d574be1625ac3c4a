#pragma once
// The frame window (class Orvane_Frame): the multiple-document frame with the menu, the
// accelerator keys, the status bar, the one-second timer and the four child windows.

#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include "app/frame_commands.h"
#include "base/shell.h"
#include "ui/app/status_bar.h"
#include "ui/app/window_tasks.h"

namespace orvane::ui {

class QtShell;

class FrameWindow final : public QMainWindow {
  Q_OBJECT

 public:
  // Installs the frame's shell and posts the initialise request, which runs once the
  // event loop turns.
  FrameWindow();
  ~FrameWindow() override;

  QMdiArea* MdiArea() const { return area_; }
  StatusBar* Status() const { return status_; }

  // The open child window of that kind, or nullptr.
  QMdiSubWindow* Child(View kind) const;
  template <typename Window>
  Window* FindView(View kind) const {
    QMdiSubWindow* child = Child(kind);
    return child ? qobject_cast<Window*>(child->widget()) : nullptr;
  }

  // Creates the child window of that kind from its saved placement and remembers it;
  // nullptr when it could not be created.
  QMdiSubWindow* OpenChild(View kind);
  void BringToTop(View kind);

  // Every menu command and accelerator key arrives here: the core carries it out, or the
  // opener of its WindowTask.
  void CarryOutCommand(int id);
  // Window > Show: the child of that kind, opened if it was not, in front.
  void ShowCommand(View kind);

  bool StartTimer();
  void StopTimer();

  // A later start asks for the frame: shown, in front and active; a minimised frame comes
  // back as it was before (maximised or not).
  void BringToFront();

  // A data file named by a later start: it opens once no dialog is open and no long
  // operation runs (the dialog or the operation may work on the survey it would replace),
  // and once start-up is over.
  void OpenHandedFile(const QByteArray& path);

  // Frame request 4: the Listing, Plot and Chart take their fonts from the settings file.
  void ReloadFonts();

  // Ends the program as a termination signal asks: the exit sequence without questions,
  // dialogs still open dismissed, then the frame goes (which ends the program). During the
  // user's exit it waits for that exit, and ends the program should the user's exit stop.
  void EndBySystem();

  // The display has gone and the program is inside exit(): the exit sequence without
  // questions, and the children's places written, all from what the frame last knew,
  // without a call to the window system.
  void EndWithoutDisplay();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // outer: the frame's screen rectangle, including the window manager's border.
  FrameLayout GatherLayout(const QRect& outer) const;
  void RememberPlace();
  void OpenWhenQuiet();

  static constexpr int kChildKinds = 4;  // Listing, Plot, Chart, Text Tags
  static int ChildSlot(View kind);

  QMdiArea* area_;
  StatusBar* status_;
  QTimer timer_;
  QTimer handed_;  // looks again for a quiet moment to open a handed file
  QPointer<QMdiSubWindow> children_[kChildKinds];
  QtShell* shell_;
  WindowTaskOpeners tasks_;
  QRect outer_;  // the frame's rectangle as last seen while the display was there
  bool exiting_ = false;
  bool systemEndWaiting_ = false;  // a termination signal came during the user's exit
};

}  // namespace orvane::ui
