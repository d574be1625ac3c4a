/*
 * Reads the parts of a georeferenced image. ParseWorldFile turns a world file's text into six
 * numbers and rejects rotated or non-north-up ones. PlaceWorldImage turns those numbers and the
 * image's pixel size into outer edges in degrees; that size comes from ReadImageHeader, which
 * reads it from a PNG's IHDR chunk or a JPEG's first frame header. FindWorldFile looks for the
 * sidecar file beside the image under its usual names.
 */
#include "map/world_file.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

#include "base/file_names.h"

namespace orvane {
namespace {

// Carriage returns count as blanks, so files with CRLF line ends parse.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

uint32_t BigEndian32(const unsigned char* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
uint32_t BigEndian16(const unsigned char* p) { return uint32_t{p[0]} << 8 | p[1]; }

// Start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8 (reserved) and CC
// (arithmetic coding conditions).
bool IsFrameMarker(unsigned char m) { return m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC; }

// Markers that stand alone, without a length: the restart markers, start and end of image,
// and TEM.
bool StandsAlone(unsigned char m) { return (m >= 0xD0 && m <= 0xD9) || m == 0x01; }

// ReadImageHeader has already matched the start-of-image marker, so the walk starts at offset 2.
// Each segment is FF, a marker byte, then a two-byte length that counts itself; segments are
// skipped until a frame header.
ImageKind JpegSize(std::string_view bytes, int32_t& width, int32_t& height) {
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t at = 2;
  while (at + 1 < bytes.size()) {
    if (p[at] != 0xFF) return ImageKind::Unknown;
    const unsigned char marker = p[at + 1];
    if (marker == 0xFF) {  // fill bytes before a marker
      ++at;
      continue;
    }
    at += 2;
    if (StandsAlone(marker)) continue;
    // The two length bytes must be present.
    if (at + 2 > bytes.size()) return ImageKind::Unknown;
    const std::size_t length = BigEndian16(p + at);
    // The length includes its own two bytes, so a smaller value is corrupt and would not advance
    // the walk.
    if (length < 2) return ImageKind::Unknown;
    if (IsFrameMarker(marker)) {
      // The frame header holds a precision byte at at+2, the height at at+3 and the width at at+5,
      // so 7 bytes are needed from at.
      if (at + 7 > bytes.size()) return ImageKind::Unknown;
      height = static_cast<int32_t>(BigEndian16(p + at + 3));
      width = static_cast<int32_t>(BigEndian16(p + at + 5));
      return width > 0 && height > 0 ? ImageKind::Jpeg : ImageKind::Unknown;
    }
    // at already points at the length field, which the length counts, so this lands on the next
    // marker.
    at += length;
  }
  return ImageKind::Unknown;
}

}  // namespace

WorldFileFault ParseWorldFile(std::string_view text, WorldFile& out) {
  double value[6];
  int count = 0;
  std::size_t at = 0;
  while (true) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    if (at == text.size()) break;
    // A seventh number is rejected before it could be read past the six slots.
    if (count == 6) return WorldFileFault::NotSixNumbers;
    // from_chars takes no leading "+"; world files written elsewhere sometimes have one.
    if (text[at] == '+') ++at;
    const auto result = std::from_chars(text.data() + at, text.data() + text.size(), value[count]);
    // from_chars ignores the locale and takes a point as the decimal sign. Infinities and NaN are
    // rejected.
    if (result.ec != std::errc() || !std::isfinite(value[count])) return WorldFileFault::NotSixNumbers;
    at = static_cast<std::size_t>(result.ptr - text.data());
    // A number must end at a blank or at the end of the text, so "1,5" fails instead of reading as
    // 1.
    if (at < text.size() && !IsBlank(text[at])) return WorldFileFault::NotSixNumbers;
    ++count;
  }
  if (count != 6) return WorldFileFault::NotSixNumbers;
  // The file's order is A, D, B, E, C, F.
  out = {value[0], value[1], value[2], value[3], value[4], value[5]};
  if (out.rotationX != 0 || out.rotationY != 0) return WorldFileFault::Rotated;
  if (!(out.pixelWidth > 0) || !(out.pixelHeight < 0)) return WorldFileFault::NotNorthUp;
  return WorldFileFault::None;
}

WorldFileFault PlaceWorldImage(const WorldFile& world, int32_t width, int32_t height, GeoImage& out) {
  out.width = width;
  out.height = height;
  // The world file gives the centre of the top-left pixel, so the outer edge is half a pixel
  // beyond. With centreX 10.0, pixelWidth 0.1 and 100 pixels, west is 9.95 and east is 19.95.
  out.west = world.centreX - world.pixelWidth / 2;
  out.north = world.centreY - world.pixelHeight / 2;
  out.east = out.west + world.pixelWidth * width;
  out.south = out.north + world.pixelHeight * height;
  // Pixels too small to move an edge away from the corner cover no ground: such an image
  // would be accepted and never drawn.
  if (!(out.east > out.west) || !(out.north > out.south)) return WorldFileFault::NotDegrees;
  // One pixel of slack is allowed beyond ±180 and ±90 degrees.
  const double slackX = world.pixelWidth, slackY = -world.pixelHeight;
  if (out.west < -180 - slackX || out.east > 180 + slackX) return WorldFileFault::NotDegrees;
  if (out.south < -90 - slackY || out.north > 90 + slackY) return WorldFileFault::NotDegrees;
  return WorldFileFault::None;
}

std::string FindWorldFile(const std::string& imagePath) {
  const std::size_t dot = imagePath.find_last_of('.');
  const std::size_t slash = imagePath.find_last_of('/');
  // The dot must be in the last path component: "dir.v/file" has no extension.
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return "";
  // base keeps the dot, so names are appended straight to it.
  const std::string base = imagePath.substr(0, dot + 1);
  const std::string extension = imagePath.substr(dot + 1);
  std::string lower = extension;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string candidates[3] = {"wld", lower + "w", ""};
  // "png" gives "pgw". A one-letter extension has no short form.
  if (lower.size() >= 2) candidates[2] = std::string{lower.front(), lower.back(), 'w'};
  // Tries the short name, the extension with "w", then "wld", each all lower then all upper case.
  // "photo.JPG" tries jpw, JPW, jpgw, JPGW, wld, WLD.
  for (const std::string& candidate : {candidates[2], candidates[1], candidates[0]}) {
    if (candidate.empty()) continue;
    std::string upper = candidate;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& name : {candidate, upper}) {
      if (FileExists(base + name)) return base + name;
    }
  }
  return "";
}

ImageKind ReadImageHeader(std::string_view bytes, int32_t& width, int32_t& height) {
  static constexpr unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  // The PNG signature, then the first chunk's type at offset 12, with width and height at 16 and
  // 20.
  if (bytes.size() >= 24 && std::memcmp(p, kPng, 8) == 0 && std::memcmp(p + 12, "IHDR", 4) == 0) {
    const uint32_t w = BigEndian32(p + 16), h = BigEndian32(p + 20);
    // The format allows sizes up to 2^31 - 1.
    if (w == 0 || h == 0 || w > 0x7FFFFFFF || h > 0x7FFFFFFF) return ImageKind::Unknown;
    width = static_cast<int32_t>(w);
    height = static_cast<int32_t>(h);
    return ImageKind::Png;
  }
  // Start of image (FF D8), then the next marker's FF.
  if (bytes.size() >= 3 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF)
    return JpegSize(bytes, width, height);
  return ImageKind::Unknown;
}

}  // namespace orvane
