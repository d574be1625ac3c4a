#pragma once
// The bevelled frame drawn around the Plot's and the Chart's text boxes and the
// calibration editor's graph.

#include <cstdint>
#include <vector>

#include "views/pixel_run.h"

namespace orvane {

constexpr int kBevelSunken = 1;   // dark top and left edges; raised without it
constexpr int kBevelOutline = 2;  // a black outline one pixel further out

constexpr Rgb kBevelDark{128, 128, 128};
constexpr Rgb kBevelLight{255, 255, 255};
constexpr Rgb kBevelOutlineColour{0, 0, 0};

// The pixel runs of a bevel of `width` rings around the rectangle (left, top, right, bottom):
// each ring's left and top edges in the first colour and its right and bottom edges in the
// second, the outermost ring `width` pixels outside the rectangle's edges.
std::vector<PixelRun> BevelRuns(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                                int style);

}  // namespace orvane
