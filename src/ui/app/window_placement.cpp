#include "ui/app/window_placement.h"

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

QSize Border(const QWidget* window) { return window->frameGeometry().size() - window->size(); }

// The outer rectangle, as far as the border is known now: a window's size leaves the
// border out, its position is the border's top-left corner.
void Place(QWidget* frame, const QRect& outer) {
  const Placement fitted = ClampFramePlacement(ToPlacement(outer), ToPlacement(AvailableScreenArea()));
  frame->resize(QSize(fitted.width, fitted.height) - Border(frame));
  frame->move(fitted.x, fitted.y);
}

// Calls its function on the first move or resize that shows the window's border.
class BorderWatch final : public QObject {
 public:
  BorderWatch(QWidget* window, std::function<void()> place)
      : QObject(window), window_(window), place_(std::move(place)) {
    window->installEventFilter(this);
    QTimer::singleShot(kBorderWaitMilliseconds, this, [this] { Done(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const bool placed = event->type() == QEvent::Move || event->type() == QEvent::Resize;
    if (watched != window_ || !placed || Border(window_).isNull()) return false;
    Done();
    place_();
    return false;
  }

 private:
  void Done() {
    window_->removeEventFilter(this);
    deleteLater();
  }

  QWidget* const window_;
  const std::function<void()> place_;
};

}  // namespace

QRect AvailableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void WhenBorderKnown(QWidget* window, std::function<void()> place) {
  if (!Border(window).isNull()) {
    place();
    return;
  }
  new BorderWatch(window, std::move(place));
}

void ShowFramePlaced(QWidget* frame, const QRect& outer, bool maximised) {
  Place(frame, outer);
  if (maximised) {
    frame->showMaximized();
    return;
  }
  frame->show();
  WhenBorderKnown(frame, [frame, outer] {
    // A frame the user has maximised or minimised meanwhile keeps what the user chose.
    if (frame->windowState() == Qt::WindowNoState) Place(frame, outer);
  });
}

void CentreOn(QWidget* window, const QWidget* owner) {
  const QRect around = owner->frameGeometry();
  const QSize size = window->frameGeometry().size();
  window->move(around.x() + (around.width() - size.width()) / 2,
               around.y() + (around.height() - size.height()) / 2);
}

}  // namespace orvane::ui
