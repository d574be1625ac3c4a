#pragma once
// What every UI test starts from: a settings folder of its own, a port that cannot open
// (so nothing talks to a device) and a real frame started as the program starts it.

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>

#include "ui/app/frame_window.h"

class QAction;
class QMenu;

namespace orvane::test {

// This process's settings and capture journal inside home, and its desktop folder
// home/Desktop: a file the program proposes on the desktop (a listing file, a printed PDF)
// never lands on the real one. False when the desktop could not be named.
bool UseOwnHomeAndDesktop(const QString& home);

class UiFixture {
 public:
  // Fresh settings folder; the frame is not started yet.
  void Begin();
  // The frame as start-up leaves it, with the sign-on closed and initialisation done.
  void StartFrame();
  // Destroys what is left of the frame and the folder.
  void End();

  // The desktop folder the program sees: a folder of the test's own.
  QString Desktop() const;

  // A key's text as the settings file holds it, "-" when it has none.
  static QString Setting(const char* section, const char* key);

  std::unique_ptr<QTemporaryDir> folder;
  QPointer<ui::FrameWindow> frame;
};

// The base of the Qt test classes: each case starts in a settings folder of its own and,
// unless the class asks for less, with the frame as start-up leaves it and its tick stopped,
// so that records and readings change only when the case changes them.
class FrameTest : public QObject {
  Q_OBJECT

 public:
  enum class Start { StoppedFrame, RunningFrame, NoFrame };
  explicit FrameTest(Start start = Start::StoppedFrame) : start_(start) {}

 protected:
  // What a class adds before each case, once the frame has started, and after each case,
  // before the frame and the folder go.
  virtual void SetUp() {}
  virtual void TearDown() {}

  UiFixture fixture;

 private slots:
  void init();
  void cleanup();

 private:
  const Start start_;
};

// What a message box showed before the test answered it.
struct SeenBox {
  bool seen = false;
  QString title;
  QString text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* parent = nullptr;
  QMessageBox::StandardButtons buttons;
  Qt::WindowFlags flags;
  Qt::WindowModality modality = Qt::NonModal;
  QRect outer;              // the box's rectangle on the screen, border included
  bool linesWhole = false;  // every line of the text shows on one line of the box
};

// Calls handle with the next modal window of type Window to open; handle must close it.
// A handler still waiting when the test ends is dropped, so it never meets a later
// test's window.
void HandleNextModal(std::function<void(QWidget*)> handle, const char* windowClass);

template <typename Window>
void HandleNext(std::function<void(Window*)> handle) {
  HandleNextModal([handle](QWidget* window) { handle(static_cast<Window*>(window)); },
                  Window::staticMetaObject.className());
}

// Answers the next modal message box by clicking the button, noting what it showed.
std::shared_ptr<SeenBox> AnswerNextBox(QMessageBox::StandardButton button);

// The frame's menu entry of a command, and the menu holding it.
QAction* MenuAction(QWidget* frame, int id);
QMenu* MenuOf(QAction* action);
// Lets the menu holding the entry apply the state rules, as it does when it opens.
void OpenMenuOf(QAction* action);

// Saves a picture of the widget into the build's screenshots folder.
void SaveScreenshot(QWidget* widget, const QString& name);

// Deletes what deleteLater() left behind.
void FlushDeletes();

// Returns once everything posted to the event loop so far has been delivered, and what that
// posted in turn (the window update that a posted repaint asks for): markers posted behind
// them, at the lowest priority, show when. A test that looks for what must not have happened,
// or at what a posted repaint draws, looks after this.
void DeliverPostedEvents();

}  // namespace orvane::test
