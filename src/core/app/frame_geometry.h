#pragma once
// The arithmetic of the frame's placement, its status bar and centred dialogs.

namespace orvane {

struct Placement {
  int x;
  int y;
  int width;  // keys::kUseDefault: the window system's default size
  int height;
};

// The saved frame placement moved onto the screen: a negative origin becomes 0, and a
// window that would run past the right or bottom edge is moved back.
Placement ClampFramePlacement(Placement saved, int screenWidth, int screenHeight);

// Right edges of status bar parts 0 and 1 for a client width; part 2 runs to the edge.
struct StatusPartEdges {
  int first;
  int second;
};
StatusPartEdges StatusBarEdges(int clientWidth);
constexpr StatusPartEdges kInitialStatusEdges{50, 100};

// Top-left corner that centres a window of that size on the desktop.
struct Point {
  int x;
  int y;
};
Point CentredOrigin(int width, int height, int desktopWidth, int desktopHeight);

}  // namespace orvane
