#pragma once
// Georeferenced images: a PNG or JPEG with a world file beside it (.pgw, .jgw, .wld, ...)
// whose six numbers place the image's pixels in degrees of longitude and latitude (WGS84).

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

// The six numbers, in the order the file holds them.
struct WorldFile {
  double pixelWidth;   // A: degrees of longitude per pixel, to the east
  double rotationY;    // D
  double rotationX;    // B
  double pixelHeight;  // E: degrees of latitude per pixel, negative (rows run south)
  double centreX;      // C: longitude of the centre of the top left pixel
  double centreY;      // F: latitude of it
};

enum class WorldFileFault {
  None,
  NotSixNumbers,
  Rotated,     // B or D not 0: the image is not north up
  NotNorthUp,  // A not above 0 or E not below 0
  NotDegrees,  // the numbers place the image outside the world: metres of a projection, say
};

// Reads the text of a world file: six decimal numbers, one a line, blanks and empty lines
// around them allowed; any locale, a point as the decimal sign.
WorldFileFault ParseWorldFile(std::string_view text, WorldFile& out);

// The image's place in the world, in degrees.
struct GeoImage {
  int32_t width;  // pixels
  int32_t height;
  double west;  // the outer edges of the outer pixels
  double north;
  double east;
  double south;
};

// The place of an image of that many pixels; NotDegrees when it reaches past the poles or
// past 180 degrees east or west (by more than a pixel), or when its pixels are too small
// to give it any width or height at all.
WorldFileFault PlaceWorldImage(const WorldFile& world, int32_t width, int32_t height, GeoImage& out);

// The world file beside an image, as GIS tools name it: the image's extension's first and
// last letters with "w" (".pgw", ".jgw"), the extension with "w" (".pngw"), or ".wld", in
// lower or upper case. "" when there is none.
std::string FindWorldFile(const std::string& imagePath);

enum class ImageKind { Unknown, Png, Jpeg };

// What an image file's first bytes say it is, and its size in pixels (PNG: the header
// chunk; JPEG: the first frame header). Unknown when they say neither or are cut short.
ImageKind ReadImageHeader(std::string_view bytes, int32_t& width, int32_t& height);

}  // namespace orvane
