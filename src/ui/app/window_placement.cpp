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
// after this long draws none.
constexpr int kBorderWaitMilliseconds = 5000;
constexpr int kPollMilliseconds = 20;

Placement ToPlacement(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

// The window manager's border round the window, as the window system knows it now. Asked
// afresh each time: a widget's own idea of its frame is updated only when it moves.
QMargins Border(const QWidget* window) {
  const QWindow* handle = window->windowHandle();
  return handle ? handle->frameMargins() : QMargins();
}

// The outer rectangle, as far as the border is known now: a window's size leaves the
// border out, its position is the border's top-left corner.
void Place(QWidget* frame, const QRect& outer) {
  const Placement fitted = ClampFramePlacement(ToPlacement(outer), ToPlacement(AvailableScreenArea()));
  const QMargins border = Border(frame);
  frame->resize(fitted.width - border.left() - border.right(),
                fitted.height - border.top() - border.bottom());
  frame->move(fitted.x, fitted.y);
}

// Looks for the window's border every few moments and calls its function once it shows.
class BorderWatch final : public QObject {
 public:
  BorderWatch(QWidget* window, std::function<void()> place)
      : QObject(window), window_(window), place_(std::move(place)) {
    connect(&poll_, &QTimer::timeout, this, [this] {
      if (Border(window_).isNull() && clock_.elapsed() < kBorderWaitMilliseconds) return;
      if (!Border(window_).isNull()) place_();
      poll_.stop();
      deleteLater();
    });
    clock_.start();
    poll_.start(kPollMilliseconds);
  }

 private:
  QWidget* const window_;
  const std::function<void()> place_;
  QTimer poll_;
  QElapsedTimer clock_;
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

QRect OuterRectangle(const QWidget* window) { return window->geometry().marginsAdded(Border(window)); }

void CentreOn(QWidget* window, const QWidget* owner) {
  const QRect around = OuterRectangle(owner);
  // Until the window manager has put its border round the window, the owner's border
  // stands in for it, so that the window does not jump when its own border shows. Without
  // a border, a window's position is its inside's: the border goes round it from there.
  const bool bordered = !Border(window).isNull();
  const QMargins border = bordered ? Border(window) : Border(owner);
  const QSize size = window->size().grownBy(border);
  const Point origin = CentredOrigin(size.width(), size.height(), around.width(), around.height());
  QPoint corner(around.x() + origin.x, around.y() + origin.y);
  if (!bordered) corner += QPoint(border.left(), border.top());
  window->move(corner);
}

}  // namespace orvane::ui
