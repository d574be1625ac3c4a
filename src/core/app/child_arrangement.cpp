/*
 * Fills caller-given arrays of at least count Placements and keeps no state. Tiling splits the
 * area with Part, so neighbouring tiles share their edges exactly.
 */
#include "app/child_arrangement.h"

#include <algorithm>
#include <cmath>

namespace orvane {
namespace {

// The i-th of n parts of length, the remainder spread so the parts meet exactly.
void Part(int length, int i, int n, int& start, int& size) {
  // 64-bit products keep length * i from overflowing. Length 100 in 3 parts gives starts 0, 33, 66
  // and sizes 33, 33, 34.
  start = static_cast<int>(static_cast<long long>(length) * i / n);
  size = static_cast<int>(static_cast<long long>(length) * (i + 1) / n) - start;
}

}  // namespace

void TileSlots(int count, int width, int height, TileDirection direction, Placement* slots) {
  if (count <= 0) return;
  int rows = static_cast<int>(std::sqrt(static_cast<double>(count)));
  int columns = count / rows;
  if (direction == TileDirection::Horizontal) std::swap(rows, columns);
  int placed = 0;
  for (int column = 0; column < columns && placed < count; ++column) {
    // With count 5 there are 2 rows and 2 columns, so the last column takes 5 - 2 = 3 rows.
    if (column == columns - 1) rows = count - placed;
    int left = 0;
    int columnWidth = 0;
    Part(width, column, columns, left, columnWidth);
    for (int row = 0; row < rows && placed < count; ++row, ++placed) {
      int top = 0;
      int rowHeight = 0;
      Part(height, row, rows, top, rowHeight);
      slots[placed] = {left, top, columnWidth, rowHeight};
    }
  }
}

void CascadeSlots(int count, int width, int height, int step, Placement* slots) {
  step = std::max(step, 1);
  // With height 600 and step 20 there are 10 steps: windows are 200 pixels smaller, and the 12th
  // window is back at 0, 0.
  const int steps = height / (3 * step);
  const int slotWidth = std::max(width - steps * step, 1);
  const int slotHeight = std::max(height - steps * step, 1);
  for (int i = 0; i < count; ++i) {
    const int offset = step * (i % (steps + 1));
    slots[i] = {offset, offset, slotWidth, slotHeight};
  }
}

}  // namespace orvane
