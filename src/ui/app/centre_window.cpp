/*
 * Moves a window so that its whole frame, title bar included, sits in the middle of the primary
 * screen, offset by the screen's own origin.
 */
#include "ui/app/centre_window.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "app/frame_geometry.h"

namespace orvane::ui {

int CentreWindow(QWidget* window, int repaint) {
  if (!window) return 0;
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen the window stays where it is, yet the result is still 1.
  if (!screen) return 1;
  const QRect desktop = screen->geometry();
  const QSize size = window->frameGeometry().size();
  const Point origin = CentredOrigin(size.width(), size.height(), desktop.width(), desktop.height());
  window->move(desktop.x() + origin.x, desktop.y() + origin.y);
  if (repaint) window->repaint();
  return 1;
}

}  // namespace orvane::ui
