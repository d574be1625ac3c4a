#include "views/bevel.h"

namespace orvane {

std::vector<PixelRun> BevelRuns(int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t width,
                                int style) {
  const bool sunken = (style & kBevelSunken) != 0;
  const Rgb first = sunken ? kBevelDark : kBevelLight;
  const Rgb second = sunken ? kBevelLight : kBevelDark;
  int32_t l = left - width, t = top - width, r = right + width, b = bottom + width;
  std::vector<PixelRun> runs;
  if (style & kBevelOutline) {
    const Rgb black = kBevelOutlineColour;
    runs.push_back({l - 1, t - 1, r + 1, t - 1, black});
    runs.push_back({r + 1, t - 1, r + 1, b + 1, black});
    runs.push_back({r + 1, b + 1, l - 1, b + 1, black});
    runs.push_back({l - 1, b + 1, l - 1, t - 1, black});
  }
  // A ring is drawn as a pen stroke from the bottom-left corner up, right, down and back;
  // each stroke leaves out its end point, so the next stroke's colour takes that corner.
  for (int32_t ring = 0; ring < width; ++ring) {
    runs.push_back({l, b, l, t + 1, first});
    runs.push_back({l, t, r - 1, t, first});
    runs.push_back({r, t, r, b - 1, second});
    runs.push_back({r, b, l + 1, b, second});
    ++l, ++t, --r, --b;
  }
  return runs;
}

}  // namespace orvane
