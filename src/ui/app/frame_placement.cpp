#include "ui/app/frame_placement.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include "app/frame_geometry.h"

namespace orvane::ui {
namespace {

// A window manager puts its border round a new window within moments; one that has not
// after this long draws none.
constexpr int kBorderWaitMilliseconds = 5000;

Placement ToPlacement(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

QSize Border(const QWidget* frame) { return frame->frameGeometry().size() - frame->size(); }

// The outer rectangle, as far as the border is known now: a widget's size leaves the
// border out, its position is the border's top-left corner.
void Place(QWidget* frame, const QRect& outer) {
  const Placement fitted = ClampFramePlacement(ToPlacement(outer), ToPlacement(AvailableScreenArea()));
  frame->resize(QSize(fitted.width, fitted.height) - Border(frame));
  frame->move(fitted.x, fitted.y);
}

// Places the frame once more when the first move or resize shows its border.
class BorderWatch final : public QObject {
 public:
  BorderWatch(QWidget* frame, const QRect& outer) : QObject(frame), frame_(frame), outer_(outer) {
    frame->installEventFilter(this);
    QTimer::singleShot(kBorderWaitMilliseconds, this, [this] { Done(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched != frame_ || !placed || Border(frame_).isNull()) return false;
    // A frame the user has maximised or minimised meanwhile keeps what the user chose.
    if (frame_->windowState() == Qt::WindowNoState) Place(frame_, outer_);
    Done();
    return false;
  }

 private:
  void Done() {
    frame_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* const frame_;
  const QRect outer_;
};

}  // namespace

QRect AvailableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void ShowFramePlaced(QWidget* frame, const QRect& outer, bool maximised) {
  Place(frame, outer);
  if (maximised) {
    frame->showMaximized();
    return;
  }
  frame->show();
  if (Border(frame).isNull()) {
    new BorderWatch(frame, outer);
  } else {
    Place(frame, outer);  // shown before: the border is known already
  }
}

}  // namespace orvane::ui
