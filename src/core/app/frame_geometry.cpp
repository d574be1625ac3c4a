/*
 * Keeps the frame's saved rectangle inside the usable screen area, reads that rectangle back from
 * the settings, and works out the status bar edges and centred dialog origins. ClampFramePlacement
 * runs the one-axis ClampSpan on x and width, then on y and height; SavedFramePlacement supplies
 * the rectangle it clamps.
 */
#include "app/frame_geometry.h"

#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

// One axis: origin and size against the area's start and length.
void ClampSpan(int& origin, int& size, int start, int length) {
  // The size is capped first so that the later move-back cannot push the origin before start.
  // Example: an area at 0 with width 1920 and a saved x of 1500 with width 800 gives an end of
  // 1920; 1500 + 800 = 2300 runs past it, so the origin becomes 1120.
  if (size != keys::kUseDefault && size > length) size = length;
  if (origin < start) origin = start;
  // The sums are done in long long so that start + length and origin + size cannot overflow int.
  const long long end = static_cast<long long>(start) + length;
  if (size != keys::kUseDefault && origin + static_cast<long long>(size) > end) {
    origin = static_cast<int>(end - size);
  }
}

}  // namespace

Placement ClampFramePlacement(Placement saved, const Placement& area) {
  ClampSpan(saved.x, saved.width, area.x, area.width);
  ClampSpan(saved.y, saved.height, area.y, area.height);
  return saved;
}

Placement SavedFramePlacement(bool& maximised) {
  const auto read = [](const char* key, int fallback) {
    return ReadSettingInt(keys::kMainWindow, key, fallback);
  };
  const int width = read(keys::kWidth, keys::kUseDefault);
  const int height = read(keys::kHeight, keys::kUseDefault);
  maximised = read(keys::kMaximised, 0) != 0;
  return {read(keys::kOriginX, keys::kUseDefault), read(keys::kOriginY, keys::kUseDefault),
          width == keys::kUseDefault ? kDefaultFrameWidth : width,
          height == keys::kUseDefault ? kDefaultFrameHeight : height};
}

// Example: a client width of 1000 gives edges at 600 and 800.
StatusPartEdges StatusBarEdges(int clientWidth) {
  const int first = clientWidth * 3 / 5;
  return {first, first + clientWidth / 5};
}

Point CentredOrigin(int width, int height, int desktopWidth, int desktopHeight) {
  return {(desktopWidth - width) / 2, (desktopHeight - height) / 2};
}

}  // namespace orvane
