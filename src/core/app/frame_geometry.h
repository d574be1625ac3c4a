#pragma once
// The arithmetic of the frame's placement, its status bar and centred dialogs, and the
// placement the last exit saved.

namespace orvane {

struct Placement {
  int x;
  int y;
  int width;  // keys::kUseDefault: the window system's default size
  int height;
};

// The frame's saved outer rectangle kept inside the screen area windows may use (area):
// a frame larger than the area takes the area's size, so its status bar stays in sight;
// an origin before the area's edge moves to that edge, and a frame that would run past
// the far edge is moved back. A size of "use default" is not a size: only the origin
// rule applies to it.
Placement ClampFramePlacement(Placement saved, const Placement& area);

// The frame's outer rectangle as the last exit saved it ("Main window"); a size never saved
// is the default size. maximised: whether it was maximised.
constexpr int kDefaultFrameWidth = 1024;
constexpr int kDefaultFrameHeight = 768;
Placement SavedFramePlacement(bool& maximised);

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
