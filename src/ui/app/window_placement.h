#pragma once
// Where the program's windows go on the screen. The settings file keeps the frame's outer
// rectangle, the window manager's border included, but a window is sized without that
// border, and the border is known only once the window manager has put it round the shown
// window. So a window is placed at once, and again when its border shows.

#include <QRect>
#include <functional>

class QWidget;

namespace orvane::ui {

// The part of the primary screen windows may use: the screen less the desktop's panels.
QRect AvailableScreenArea();

// Calls place once the window manager has put a border round the shown window (at once
// when it has already), and again each time the border reads differently until it has
// settled; never when no border comes within a few seconds.
void WhenBorderKnown(QWidget* window, std::function<void()> place);

// Shows the frame with outer as its outer rectangle, kept inside the available screen
// area; maximised, that rectangle is where it returns to.
void ShowFramePlaced(QWidget* frame, const QRect& outer, bool maximised);

// The window's rectangle on the screen with the window manager's border round it.
QRect OuterRectangle(const QWidget* window);

// Moves the window, border included, to the centre of the owner's outer rectangle; before
// the window's own border is known, with the owner's in its place.
void CentreOn(QWidget* window, const QWidget* owner);

}  // namespace orvane::ui
