#include "ui/app/window_placement.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "app/frame_geometry.h"

namespace orvane::ui {
namespace {

// A window manager puts its border round a new window within moments; one that has not
// after this long draws none. A border that has read the same for the settling time is
// the one the window manager has finished putting round the window.
constexpr int kBorderWaitMilliseconds = 5000;
constexpr int kBorderSettleMilliseconds = 300;
constexpr int kPollMilliseconds = 20;

Placement ToPlacement(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The window manager's border round the window, as the window system knows it now; none
// while it is not known. Asked afresh each time: a widget's own idea of its frame is
// updated only when it moves. Read while the window manager is still building its frame
// round the window, a side can come out below zero: that is no border yet.
QMargins Border(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  if (!handle) return {};
  const QMargins border = handle->frameMargins();
  if (border.left() < 0 || border.top() < 0 || border.right() < 0 || border.bottom() < 0) return {};
  return border;
}

// Puts the window's inside at inside. A widget moved with move() is placed through the
// border it last knew of, which is updated only when it moves and so can be out of date
// just after the border shows; setGeometry() places the inside itself.
void PlaceInside(QWidget* window, const QRect& inside) { window->setGeometry(inside); }

// The outer rectangle, as far as the border is known now. Before the border is known, a
// window not yet shown is moved by its outer corner, where the border will go.
void Place(QWidget* frame, const QRect& outer) {
  const Placement fitted = ClampFramePlacement(ToPlacement(outer), ToPlacement(AvailableScreenArea()));
  const QRect rectangle(fitted.x, fitted.y, fitted.width, fitted.height);
  const QMargins border = Border(frame);
  if (!border.isNull()) {
    PlaceInside(frame, rectangle.marginsRemoved(border));
    return;
  }
  frame->resize(rectangle.size());
  frame->move(rectangle.topLeft());
}

// Reads the window's border every few moments and calls its function each time the
// border reads differently, until it has read the same for the settling time: a frame
// half-built by the window manager can read as a border of the wrong size.
class BorderWatch final : public QObject {
 public:
  BorderWatch(QWidget* window, std::function<void()> place)
      : QObject(window), window_(window), place_(std::move(place)) {
    connect(&poll_, &QTimer::timeout, this, &BorderWatch::Look);
    clock_.start();
    Look();
    poll_.start(kPollMilliseconds);
  }

 private:
  void Look() {
    const QMargins border = Border(window_);
    if (!border.isNull() && border != placedFor_) {
      placedFor_ = border;
      settling_.start();
      place_();
    }
    const bool done = placedFor_.isNull() ? clock_.elapsed() >= kBorderWaitMilliseconds
                                          : settling_.elapsed() >= kBorderSettleMilliseconds;
    if (!done) return;
    poll_.stop();
    deleteLater();
  }

  QWidget* const window_;
  const std::function<void()> place_;
  QTimer poll_;
  QElapsedTimer clock_;
  QElapsedTimer settling_;
  QMargins placedFor_;
};

}  // namespace

QRect AvailableScreenArea() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect();
}

void WhenBorderKnown(QWidget* window, std::function<void()> place) {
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

QRect OuterRectangle(const QWidget* window) { return window->geometry().marginsAdded(Border(window)); }

void CentreOn(QWidget* window, const QWidget* owner) {
  const QRect around = OuterRectangle(owner);
  // Until the window manager has put its border round the window, the owner's border
  // stands in for it, so that the window does not jump when its own border shows.
  const QMargins own = Border(window);
  const QMargins border = own.isNull() ? Border(owner) : own;
  const QSize size = window->size().grownBy(border);
  const Point origin = CentredOrigin(size.width(), size.height(), around.width(), around.height());
  const QPoint inside(around.x() + origin.x + border.left(), around.y() + origin.y + border.top());
  PlaceInside(window, QRect(inside, window->size()));
}

}  // namespace orvane::ui
