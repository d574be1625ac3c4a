#pragma once
// Texts of the background map: its file dialog and what it says about a map it cannot use.
// Each message names the file, says what is wrong with it and that the Plot goes on without.

namespace orvane::text {

constexpr const char* kMapDialogTitle = "Choose Background Map...";
constexpr const char* kMapFilter = "Maps (*.png *.jpg *.jpeg *.mbtiles)";
constexpr const char* kMapPattern = "*.png *.jpg *.jpeg *.mbtiles";
constexpr const char* kMapChosen = "Background map '%s'";
constexpr const char* kMapHidden = "Background map hidden";

constexpr const char* kMapWithout = "\n\nThe Plot is drawn without a background map.";
constexpr const char* kMapCannotRead = "The background map\n'%s'\ncannot be read.";
constexpr const char* kMapUnknownKind = "'%s'\nis neither a PNG or JPEG image nor an MBTiles tile set.";
constexpr const char* kMapTooLarge =
    "The image\n'%s'\nis %d x %d pixels: too large to draw. Images of up to 50 million pixels can be "
    "drawn.";
constexpr const char* kMapNoWorldFile =
    "The image\n'%s'\nhas no world file beside it (.pgw, .jgw or .wld) to place it on the map.";
constexpr const char* kMapWorldNotSixNumbers = "The world file\n'%s'\ndoes not hold six numbers.";
constexpr const char* kMapWorldRotated =
    "The world file\n'%s'\nturns the image: only images with north up can be drawn.";
constexpr const char* kMapWorldNotNorthUp =
    "The world file\n'%s'\ngives pixel sizes that do not put north up.";
constexpr const char* kMapWorldNotDegrees =
    "The world file\n'%s'\nplaces the image outside the world: its numbers are not degrees of "
    "longitude and latitude (WGS84).";
constexpr const char* kMapNotMbTiles = "'%s'\nis not an MBTiles tile set.";
constexpr const char* kMapVectorTiles =
    "The tile set\n'%s'\nholds vector tiles, which the Plot cannot draw. Choose a tile set of PNG "
    "or JPEG tiles.";
constexpr const char* kMapOtherTiles =
    "The tile set\n'%s'\nholds tiles in the format '%s'. The Plot draws PNG and JPEG tiles.";
constexpr const char* kMapNoTiles = "The tile set\n'%s'\nholds no tiles.";

}  // namespace orvane::text
