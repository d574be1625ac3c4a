// A tile set from any bytes, opened as the background map opens it: SQLite refuses what is
// no database, and the tile set reader refuses what is no tile set of PNG or JPEG tiles. An
// open set has zoom levels from 0 to 30, lowest first; its tiles are read inside the world
// and never outside it; a set closed reads no tile.

#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "map/mbtiles_file.h"

using namespace orvane;
using namespace orvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string path = ScratchPath("input.mbtiles");
  WriteFile(path, data, size);
  MbTilesFile tiles;
  const MbTilesFault fault = tiles.Open(path);
  std::string bytes;
  if (fault != MbTilesFault::None) {
    Check(!tiles.ReadTile(0, 0, 0, bytes) && bytes.empty(), "a set that did not open reads a tile");
    return 0;
  }
  const MbTilesInfo& info = tiles.Info();
  Check(info.minZoom >= 0 && info.minZoom <= info.maxZoom && info.maxZoom <= 30, "zoom levels out of bounds");

  for (int z : {info.minZoom, info.maxZoom}) {
    const int last = (1 << z) - 1;
    for (int x : {0, last}) {
      for (int y : {0, last}) {
        if (!tiles.ReadTile(z, x, y, bytes)) Check(bytes.empty(), "a tile not read left bytes");
      }
    }
    for (int outside : {-1, last + 1}) {
      Check(!tiles.ReadTile(z, outside, 0, bytes) && !tiles.ReadTile(z, 0, outside, bytes),
            "a tile read outside the world");
    }
  }
  Check(!tiles.ReadTile(-1, 0, 0, bytes) && !tiles.ReadTile(31, 0, 0, bytes), "a tile read at no zoom level");
  tiles.Close();
  Check(!tiles.ReadTile(info.minZoom, 0, 0, bytes), "a closed set reads a tile");
  return 0;
}
