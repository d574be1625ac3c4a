/*
 * Prepares and tears down the frame the UI tests run against and supplies helpers for modal
 * dialogs, menus, screenshots and the event queue. Begin gives each test its own temporary home
 * with a Desktop folder, clears the requested file and points the port at a path that cannot open.
 * StartFrame then closes the sign-on window and waits until the status bar shows the port error.
 * Modal handlers are 10 ms polling timers kept in a shared list, so End can delete any that are
 * still waiting before the frame goes. cleanup runs TearDown, then End, which closes every
 * remaining window and removes the folder.
 */
#include "ui_fixture.h"

#include <stdlib.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "app/requested_file.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "test_environment.h"
#include "ui/app/sign_on_window.h"
#include "ui/app/startup.h"

namespace orvane::test {
namespace {

constexpr int kModalWaitTicks = 500;  // 5 s at 10 ms

// A QPointer goes null once its timer deletes itself, so End's delete of an entry that already
// fired does nothing.
QList<QPointer<QTimer>> gWaitingHandlers;

void CloseSignOn() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (qobject_cast<ui::SignOnWindow*>(window)) window->close();
  }
}

}  // namespace

bool UseOwnHomeAndDesktop(const QString& home) {
  UseOwnHome(QFile::encodeName(home).toStdString());
  const QString desktop = home + QStringLiteral("/Desktop");
  QDir(home).mkpath(desktop);
  // The desktop folder is named in the settings folder's user-dirs.dirs.
  QFile dirs(home + QStringLiteral("/user-dirs.dirs"));
  // Returns false if the file cannot be written; Begin ignores the result.
  return dirs.open(QIODevice::WriteOnly) &&
         dirs.write("XDG_DESKTOP_DIR=\"" + QFile::encodeName(desktop) + "\"\n") > 0;
}

void UiFixture::Begin() {
  folder = std::make_unique<QTemporaryDir>();
  UseOwnHomeAndDesktop(folder->path());
  ResetRequestedFile();
  // The port path does not exist, so start-up ends in the port error that StartFrame waits for.
  WriteSetting(keys::kPort, keys::kPcPort, "/nonexistent/orvane-test-port");
}

void UiFixture::StartFrame() {
  frame = ui::StartUp();
  // The sign-on window keeps the frame disabled until it closes, so it is closed at once.
  CloseSignOn();
  FlushDeletes();
  // Initialisation ends by asking for the port, which cannot open here.
  QTRY_COMPARE_WITH_TIMEOUT(frame->Status()->Text(0), QStringLiteral("<< PC port error >>"), 5000);
  frame->activateWindow();
  QVERIFY(QTest::qWaitForWindowActive(frame));
}

void UiFixture::End() {
  // Waiting handlers are deleted first, so none fires while the frame is being destroyed.
  for (const QPointer<QTimer>& waiting : gWaitingHandlers) delete waiting.data();
  gWaitingHandlers.clear();
  delete frame.data();
  CloseSignOn();
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (window->isVisible()) window->close();
  }
  FlushDeletes();
  folder.reset();
}

void FrameTest::init() {
  fixture.Begin();
  if (start_ != Start::NoFrame) {
    fixture.StartFrame();
    // When the frame failed to start, SetUp is skipped and cleanup still tears everything down.
    if (QTest::currentTestFailed()) return;
    if (start_ == Start::StoppedFrame) fixture.frame->StopTimer();
  }
  SetUp();
}

void FrameTest::cleanup() {
  TearDown();
  fixture.End();
}

QString UiFixture::Desktop() const { return folder->path() + QStringLiteral("/Desktop"); }

QString UiFixture::Setting(const char* section, const char* key) {
  return QString::fromStdString(ReadSettingText(section, key, "-"));
}

void HandleNextModal(std::function<void(QWidget*)> handle, const char* windowClass) {
  auto* timer = new QTimer;
  gWaitingHandlers.append(timer);
  // The count lives in a shared_ptr so the copied lambda keeps it across timeouts; after 500
  // misses the timer stops without calling handle.
  auto ticks = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, handle, windowClass, ticks] {
    QWidget* modal = QApplication::activeModalWidget();
    const bool found = modal && modal->inherits(windowClass);
    if (!found && ++*ticks < kModalWaitTicks) return;
    timer->stop();
    timer->deleteLater();
    if (found) handle(modal);
  });
  timer->start(10);
}

std::shared_ptr<SeenBox> AnswerNextBox(QMessageBox::StandardButton button) {
  auto seen = std::make_shared<SeenBox>();
  HandleNext<QMessageBox>([seen, button](QMessageBox* box) {
    seen->seen = true;
    seen->title = box->windowTitle();
    seen->text = box->text();
    seen->icon = box->icon();
    seen->parent = box->parentWidget();
    seen->buttons = box->standardButtons();
    seen->flags = box->windowFlags();
    seen->modality = box->windowModality();
    seen->outer = box->frameGeometry();
    const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    // linesWhole stays true only when the label exists and every line of the text fits within the
    // label's width.
    seen->linesWhole = label != nullptr;
    for (const QString& line : box->text().split(QLatin1Char('\n'))) {
      if (label && QFontMetrics(label->font()).horizontalAdvance(line) > label->contentsRect().width()) {
        seen->linesWhole = false;
      }
    }
    // If the box has no such button, nothing is clicked and the box stays open.
    if (QAbstractButton* answer = box->button(button)) answer->click();
  });
  return seen;
}

QAction* MenuAction(QWidget* frame, int id) { return frame->findChild<QAction*>(QString::number(id)); }

QMenu* MenuOf(QAction* action) {
  const QList<QObject*> holders = action->associatedObjects();
  for (QObject* holder : holders) {
    if (auto* menu = qobject_cast<QMenu*>(holder)) return menu;
  }
  return nullptr;
}

void OpenMenuOf(QAction* action) {
  QMenu* menu = MenuOf(action);
  QVERIFY(menu);
  // Only aboutToShow is emitted, so entries built on that signal are filled without the menu being
  // shown.
  emit menu->aboutToShow();
}

void SaveScreenshot(QWidget* widget, const QString& name) {
  QDir().mkpath(QStringLiteral(ORVANE_SCREENSHOT_DIR));
  QVERIFY(widget->grab().save(QStringLiteral(ORVANE_SCREENSHOT_DIR "/") + name));
}

void DeliverPostedEvents() {
  // Posted events of one priority are delivered in the order they were posted.
  class Marker final : public QObject {
   public:
    bool delivered = false;
    bool event(QEvent* event) override {
      if (event->type() != QEvent::User) return QObject::event(event);
      delivered = true;
      return true;
    }
  };
  // The second round also covers events posted while the first marker's batch was being delivered.
  for (int round = 0; round < 2; ++round) {
    Marker marker;
    QCoreApplication::postEvent(&marker, new QEvent(QEvent::User), Qt::LowEventPriority);
    QVERIFY2(QTest::qWaitFor([&marker] { return marker.delivered; }, 10000), "the event loop stalled");
  }
}

void FlushDeletes() {
  // Pending deleteLater calls are sent explicitly, since processEvents alone may leave them
  // waiting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace orvane::test
