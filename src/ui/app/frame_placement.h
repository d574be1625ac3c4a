#pragma once
// The frame's place on the screen. The settings file keeps the frame's outer rectangle,
// the window manager's border included, but a window is sized without that border, and
// the border is known only once the window manager has put it round the shown frame. So
// the frame is placed from the saved rectangle at once, and again when its border shows.

#include <QRect>

class QWidget;

namespace orvane::ui {

// The part of the primary screen windows may use: the screen less the desktop's panels.
QRect AvailableScreenArea();

// Shows the frame with outer as its outer rectangle, kept inside the available screen
// area; maximised, that rectangle is where it returns to.
void ShowFramePlaced(QWidget* frame, const QRect& outer, bool maximised);

}  // namespace orvane::ui
