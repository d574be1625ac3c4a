#pragma once
// The Window menu's arrangements of the frame's child windows. Minimised children are
// lined up along the bottom first, and the others arranged in the client area above them.

class QMdiArea;
class QMdiSubWindow;

namespace orvane::ui {

// Tile Horizontal and Tile Vertical: the open children cover the client area in a grid of
// tiles, the window in front in the first (TileSlots). Tile Horizontal lays two or three
// windows one above the other, Tile Vertical side by side.
void TileInRows(QMdiArea* area);
void TileInColumns(QMdiArea* area);

// Cascade: the open children, each the same useful size, stepping down and right by the
// height of a title bar from the window at the back to the one in front (CascadeSlots).
void Cascade(QMdiArea* area);

// Under every arrangement a window that cannot take the size it is given (the fixed-size
// Text Tags window) keeps its own, and stays inside the client area.

// Arrange Icons: the minimised children in a row along the bottom, left to right,
// wrapping upwards when a row is full.
void ArrangeIcons(QMdiArea* area);

// The height of a child window's title bar: the step between cascaded windows.
int TitleBarHeight(const QMdiSubWindow* child);

}  // namespace orvane::ui
