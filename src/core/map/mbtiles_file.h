#pragma once
// Offline tile sets in the MBTiles format: an SQLite database of Web-Mercator tiles, 256
// pixels square, in a table "tiles" (zoom_level, tile_column, tile_row counted from the
// south, tile_data) with a table "metadata" of names and values beside it.

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace orvane {

enum class TileFormat { Png, Jpeg };

struct MbTilesInfo {
  TileFormat format = TileFormat::Png;
  int minZoom = 0;
  int maxZoom = 0;
};

enum class MbTilesFault {
  None,
  CannotOpen,   // no such file, or no right to read it
  NotMbTiles,   // not SQLite, or no tables of tiles and metadata
  VectorTiles,  // "pbf" or "mvt": vector tiles need styling the Plot does not have
  OtherFormat,  // a raster format other than PNG and JPEG ("webp", say); see FormatName
  NoTiles,
};

// One open tile set, read-only. Not copied; the user-interface thread alone uses it.
class MbTilesFile {
 public:
  MbTilesFile() = default;
  MbTilesFile(const MbTilesFile&) = delete;
  MbTilesFile& operator=(const MbTilesFile&) = delete;
  ~MbTilesFile() { Close(); }

  MbTilesFault Open(const std::string& path);
  void Close();
  void Swap(MbTilesFile& other) noexcept;
  const MbTilesInfo& Info() const { return info_; }
  // The format as the metadata names it (after OtherFormat), or as the first tile shows it.
  const std::string& FormatName() const { return formatName_; }

  // The encoded tile of zoom z, column x and row y counted from the north (the Web-Mercator
  // numbering map tools use); false when the set has none there.
  bool ReadTile(int z, int x, int y, std::string& bytes);

 private:
  MbTilesFault ReadMetadata();

  sqlite3* db_ = nullptr;
  sqlite3_stmt* tile_ = nullptr;
  MbTilesInfo info_;
  std::string formatName_;
};

}  // namespace orvane
