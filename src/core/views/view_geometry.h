#pragma once
// Rectangles, pixel runs and colours of the view windows, in client pixels. Rectangles exclude
// their right and bottom edges, as the window system's do.

#include <algorithm>
#include <cstdint>

namespace orvane {

struct ViewRect {
  int32_t left;
  int32_t top;
  int32_t right;
  int32_t bottom;

  int32_t Width() const { return right - left; }
  int32_t Height() const { return bottom - top; }
  bool Empty() const { return right <= left || bottom <= top; }
  bool Contains(int64_t x, int64_t y) const { return x >= left && x < right && y >= top && y < bottom; }
  bool operator==(const ViewRect&) const = default;
};

// The part of a that lies inside b; empty (right <= left or bottom <= top) when none does.
inline ViewRect Intersect(const ViewRect& a, const ViewRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
          std::min(a.bottom, b.bottom)};
}

struct Rgb {
  uint8_t red;
  uint8_t green;
  uint8_t blue;
  bool operator==(const Rgb&) const = default;
};

// A horizontal or vertical run of pixels from (x1, y1) to (x2, y2), both ends drawn.
struct PixelRun {
  int32_t x1;
  int32_t y1;
  int32_t x2;
  int32_t y2;
  Rgb colour;
  bool operator==(const PixelRun&) const = default;
};

}  // namespace orvane
