#include "app/frame_geometry.h"

#include "data/settings_keys.h"

namespace orvane {
namespace {

int ClampOrigin(int origin, int size, int screen) {
  if (origin < 0) origin = 0;
  // A size of "use default" is not a size: only the origin rule applies then.
  if (size != keys::kUseDefault && static_cast<long long>(origin) + size > screen) origin = screen - size;
  return origin;
}

}  // namespace

Placement ClampFramePlacement(Placement saved, int screenWidth, int screenHeight) {
  saved.x = ClampOrigin(saved.x, saved.width, screenWidth);
  saved.y = ClampOrigin(saved.y, saved.height, screenHeight);
  return saved;
}

StatusPartEdges StatusBarEdges(int clientWidth) {
  const int first = clientWidth * 3 / 5;
  return {first, first + clientWidth / 5};
}

Point CentredOrigin(int width, int height, int desktopWidth, int desktopHeight) {
  return {(desktopWidth - width) / 2, (desktopHeight - height) / 2};
}

}  // namespace orvane
