#pragma once
// The Window menu's arrangements of the frame's child windows.

class QMdiArea;

namespace orvane::ui {

// Tile Horizontal: the open children one above the other, each the full width.
void TileInRows(QMdiArea* area);

// Tile Vertical: the open children side by side, each the full height.
void TileInColumns(QMdiArea* area);

// Arrange Icons: the minimised children in a row along the bottom, left to right,
// wrapping upwards when a row is full.
void ArrangeIcons(QMdiArea* area);

}  // namespace orvane::ui
