// The image header reader on any bytes, as the background map reads a file's first bytes.
// A PNG's size lies between 1 and 2^31 - 1, a JPEG's between 1 and 65535; what a header
// says does not change with what follows it; a size read is placed by a world file or
// refused, never placed with an edge that is no number.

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

// Whole-world, one-degree and one-metre-ish pixels.
constexpr WorldFile kWorlds[] = {
    {1, 0, 0, -1, -179.5, 89.5},
    {0.0001, 0, 0, -0.0001, -0.00995, 51.48995},
    {1e-5, 0, 0, -1e-5, 179.99, -89.99},
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  int32_t width = 0, height = 0;
  const ImageKind kind = ReadImageHeader(bytes, width, height);
  if (kind == ImageKind::Unknown) return 0;

  Check(width > 0 && height > 0, "an image read with no pixels");
  if (kind == ImageKind::Jpeg)
    Check(width <= 65535 && height <= 65535, "a JPEG larger than its header can say");

  // Whatever follows the header, a frame header included, the size read stays.
  for (std::string_view tail : {std::string_view("\xFF\xC0\x00\x11\x08\x00\x01\x00\x01", 9),
                                std::string_view("\0\0\0\0IHDR\0\0\0\1\0\0\0\1", 16)}) {
    std::string longer(bytes);
    longer += tail;
    int32_t w = 0, h = 0;
    Check(ReadImageHeader(longer, w, h) == kind && w == width && h == height,
          "bytes after the header changed what it says");
  }

  for (const WorldFile& world : kWorlds) {
    GeoImage image{};
    if (PlaceWorldImage(world, width, height, image) != WorldFileFault::None) continue;
    Check(std::isfinite(image.east) && std::isfinite(image.south) && image.west < image.east &&
              image.south < image.north,
          "an image placed with edges that are no numbers");
  }
  return 0;
}
