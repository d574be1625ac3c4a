#include "ui/app/sign_on_window.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "app/capture_recovery.h"
#include "ui/app/centre_window.h"
#include "ui/app/window_classes.h"

namespace orvane::ui {

SignOnWindow::SignOnWindow(QWidget* frame)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      frame_(frame),
      picture_(kSignOnPicture),
      timer_(this) {
  setObjectName(QStringLiteral("SIGNONBOX"));
  setAttribute(Qt::WA_DeleteOnClose);
  resize(kSignOnSize);
  CentreWindow(this, 0);
  timer_.setObjectName(QStringLiteral("signOnTimer"));
  timer_.setSingleShot(true);
  timer_.setInterval(kSignOnMilliseconds);
  connect(&timer_, &QTimer::timeout, this, &QWidget::close);
  if (frame) {
    // Kept above its owner by the window manager, and gone with it.
    winId();
    if (QWindow* owner = frame->windowHandle()) windowHandle()->setTransientParent(owner);
    connect(frame, &QObject::destroyed, this, [this] {
      frame_ = nullptr;  // being destroyed: not to be enabled again
      close();
    });
    frame->setEnabled(false);
  }
  timer_.start();
}

void SignOnWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(rect(), picture_);
}

void SignOnWindow::mouseReleaseEvent(QMouseEvent* event) {
  const bool button = event->button() == Qt::LeftButton || event->button() == Qt::RightButton;
  if (button && rect().contains(event->position().toPoint())) close();
}

// Enter and Escape stand for the dialog's OK and Cancel.
void SignOnWindow::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
      close();
      return;
    default:
      QWidget::keyPressEvent(event);
  }
}

void SignOnWindow::closeEvent(QCloseEvent* event) {
  timer_.stop();
  if (frame_) {
    frame_->setEnabled(true);
    // Records of an earlier run are offered once the picture has gone, from the event
    // loop rather than from inside this close.
    QMetaObject::invokeMethod(
        frame_, [] { SignOnClosed(); }, Qt::QueuedConnection);
  }
  QWidget::closeEvent(event);
}

SignOnWindow* ShowSignOn(QWidget* frame) {
  auto* signOn = new SignOnWindow(frame);
  signOn->show();
  return signOn;
}

}  // namespace orvane::ui
