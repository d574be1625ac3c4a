#pragma once
// Where the Window menu's Tile and Cascade put the frame's child windows, computed as the
// multiple-document frame of the desktop this program was first written for does it.
// Rectangles are in the frame's client area, whose top-left corner is 0, 0.

#include "app/frame_geometry.h"

namespace orvane {

enum class TileDirection {
  Horizontal,  // few windows lie one above the other, each the full width
  Vertical,    // few windows stand side by side, each the full height
};

// The tiles of count windows over a client area of width by height, the window in front
// first. The windows form a grid of about the square root of count rows, filled column
// by column from the left; the last column takes the windows left over, so the tiles
// cover the area exactly. Tile Horizontal turns the grid of Tile Vertical on its side.
void TileSlots(int count, int width, int height, TileDirection direction, Placement* slots);

// The cascade of count windows, the window at the back first: every window the same size,
// each step pixels right of and below the one behind it, the whole stack starting again
// at the top-left corner after as many steps as a third of the height holds. step is the
// height of a window's title bar, so each title stays in sight.
void CascadeSlots(int count, int width, int height, int step, Placement* slots);

}  // namespace orvane
