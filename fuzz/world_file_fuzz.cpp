// The world file reader on any text, and the placement by what it reads of images from one
// pixel to the largest a PNG can be. A world file read gives six finite numbers with north
// up, or is refused; its numbers written again read the same; an image placed has finite
// edges, west before east and north above south, inside the world by at most a pixel.

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_support.h"
#include "map/world_file.h"

using namespace orvane;
using namespace orvane::fuzz;

namespace {

struct Size {
  int32_t width, height;
};
constexpr Size kSizes[] = {{1, 1},         {256, 256},      {7071, 7071},
                           {65535, 65535}, {0x7FFFFFFF, 1}, {1, 0x7FFFFFFF}};

std::string SixLines(const WorldFile& w) {
  std::string text;
  for (double v : {w.pixelWidth, w.rotationY, w.rotationX, w.pixelHeight, w.centreX, w.centreY}) {
    char number[32];
    text.append(number, std::to_chars(number, number + sizeof number, v).ptr);
    text += '\n';
  }
  return text;
}

bool SameNumbers(const WorldFile& a, const WorldFile& b) {
  return a.pixelWidth == b.pixelWidth && a.rotationY == b.rotationY && a.rotationX == b.rotationX &&
         a.pixelHeight == b.pixelHeight && a.centreX == b.centreX && a.centreY == b.centreY;
}

void CheckPlace(const WorldFile& world, Size size) {
  GeoImage image{};
  if (PlaceWorldImage(world, size.width, size.height, image) != WorldFileFault::None) return;
  Check(image.width == size.width && image.height == size.height, "the placed image changed its size");
  Check(std::isfinite(image.west) && std::isfinite(image.east) && std::isfinite(image.north) &&
            std::isfinite(image.south),
        "an image placed with an edge that is no number");
  Check(image.west < image.east, "an image placed with no width");
  Check(image.south < image.north, "an image placed with no height");
  Check(image.west >= -180 - world.pixelWidth && image.east <= 180 + world.pixelWidth,
        "an image placed past 180 degrees by more than a pixel");
  Check(image.south >= -90 + world.pixelHeight && image.north <= 90 - world.pixelHeight,
        "an image placed past a pole by more than a pixel");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  WorldFile world{};
  const WorldFileFault fault = ParseWorldFile(text, world);
  if (fault == WorldFileFault::NotSixNumbers) return 0;

  for (double v : {world.pixelWidth, world.rotationY, world.rotationX, world.pixelHeight, world.centreX,
                   world.centreY}) {
    Check(std::isfinite(v), "a world file read with a number that is not finite");
  }
  WorldFile again{};
  Check(ParseWorldFile(SixLines(world), again) == fault && SameNumbers(world, again),
        "the numbers read, written again, read differently");
  if (fault != WorldFileFault::None) return 0;

  Check(world.rotationX == 0 && world.rotationY == 0, "a turned image read as north up");
  Check(world.pixelWidth > 0 && world.pixelHeight < 0, "pixel sizes read as north up that are not");
  for (Size s : kSizes) CheckPlace(world, s);
  return 0;
}
