#pragma once
// The strip across the top of the Plot and the Chart: a row of square buttons from the left,
// then a sunken text box that runs to a fixed margin from the right.

#include <algorithm>
#include <cstdint>

#include "views/pixel_rect.h"

namespace orvane {

constexpr int32_t kStripHeight = 33;

// The strip of the client rectangle.
inline PixelRect StripRect(const PixelRect& client) {
  return {client.left, client.top, client.right, client.top + kStripHeight};
}

// The strip's text box, starting boxLeft pixels from the client's left edge.
inline PixelRect StripTextBox(const PixelRect& client, int32_t boxLeft) {
  constexpr int32_t kTop = 6, kRightMargin = 20, kBottom = 27;
  const int32_t left = client.left + boxLeft;
  return {left, client.top + kTop, std::max(client.right - kRightMargin, left), client.top + kBottom};
}

// Button k of the strip (0 leftmost), size pixels square.
inline PixelRect StripButtonRect(int k, int32_t size) {
  constexpr int32_t kTop = 4, kLeft = 4, kPitch = 29;
  const int32_t left = kLeft + kPitch * k;
  return {left, kTop, left + size, kTop + size};
}

}  // namespace orvane
