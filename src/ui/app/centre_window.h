#pragma once
// Centring a window on the screen, as every dialog does when it opens.

class QWidget;

namespace orvane::ui {

// Moves the window, keeping its size, to the middle of the primary screen (the whole
// screen, task bars included); repaints it when repaint is non-zero. 0 for no window,
// else 1.
int CentreWindow(QWidget* window, int repaint);

}  // namespace orvane::ui
