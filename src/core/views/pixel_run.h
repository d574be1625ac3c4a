#pragma once
// Colours and runs of pixels that the view windows draw, in client pixels.

#include <cstdint>

namespace orvane {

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
