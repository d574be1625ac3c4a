/*
 * Wraps a read-only SQLite connection to an MBTiles tile set. Open checks that the file is
 * readable, opens the database and runs ReadMetadata; any fault closes the connection again.
 * ReadMetadata reads the metadata table and prepares the per-tile query kept in tile_. It then
 * samples one tile to settle the format and falls back to the tiles table for zoom bounds the
 * metadata lacks. ReadTile reuses the prepared statement, converting the caller's north-counted
 * row to the set's south-counted one. Swap exchanges all state, so a caller can commit a fully
 * checked set in one step.
 */
#include "map/mbtiles_file.h"

#include <sqlite3.h>
#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "base/debug_log.h"
#include "map/world_file.h"

namespace orvane {
namespace {

// The text of a statement's column, or "" for NULL.
std::string ColumnText(sqlite3_stmt* statement, int column) {
  const unsigned char* text = sqlite3_column_text(statement, column);
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

// A zoom level as the metadata writes it; false when it is no whole number from 0 to 30.
bool ReadZoom(const std::string& text, int& zoom) {
  // At most two digits, so no sign, space or overflow gets through. For example, "31" passes the
  // digit loop and is then refused by the limit.
  if (text.empty() || text.size() > 2) return false;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  if (value > 30) return false;
  zoom = value;
  return true;
}

// What a tile's first bytes are.
MbTilesFault TileFormatOf(const std::string& bytes, TileFormat& format, std::string& name) {
  int32_t width = 0, height = 0;
  switch (ReadImageHeader(bytes, width, height)) {
    case ImageKind::Png:
      format = TileFormat::Png;
      return MbTilesFault::None;
    case ImageKind::Jpeg:
      format = TileFormat::Jpeg;
      return MbTilesFault::None;
    case ImageKind::Unknown:
      break;
  }
  // Vector tiles are protocol buffers, compressed with gzip where the metadata does not
  // name them; a raster tile would have shown itself above.
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  if (bytes.size() >= 2 && p[0] == 0x1F && p[1] == 0x8B) {
    name = "pbf";
    return MbTilesFault::VectorTiles;
  }
  // A WebP file starts with RIFF, then four size bytes, then WEBP.
  const bool webp =
      bytes.size() >= 12 && std::memcmp(p, "RIFF", 4) == 0 && std::memcmp(p + 8, "WEBP", 4) == 0;
  name = webp ? "webp" : "unknown";
  return MbTilesFault::OtherFormat;
}

}  // namespace

MbTilesFault MbTilesFile::Open(const std::string& path) {
  Close();
  // When access fails, the errno it sets is logged together with the path.
  if (access(path.c_str(), R_OK) != 0) {
    DebugFailure("cannot open tile set", path, errno);
    return MbTilesFault::CannotOpen;
  }
  // sqlite3_open_v2 can return a handle even when it fails, so Close releases it. A null handle
  // means none could be allocated.
  if (sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    DebugLog("cannot open tile set '%s': %s", path.c_str(), db_ ? sqlite3_errmsg(db_) : "no memory");
    Close();
    return MbTilesFault::CannotOpen;
  }
  const MbTilesFault fault = ReadMetadata();
  if (fault != MbTilesFault::None) Close();
  return fault;
}

MbTilesFault MbTilesFile::ReadMetadata() {
  // Reset first, so that a failed read keeps no zoom or format from an earlier set.
  info_ = MbTilesInfo{};
  formatName_.clear();
  bool minSet = false, maxSet = false;
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT name, value FROM metadata", -1, &statement, nullptr) != SQLITE_OK) {
    return MbTilesFault::NotMbTiles;
  }
  // If a name appears more than once, the last row wins. A malformed minzoom or maxzoom clears its
  // flag, which leads to the fallback below.
  while (sqlite3_step(statement) == SQLITE_ROW) {
    const std::string name = ColumnText(statement, 0), value = ColumnText(statement, 1);
    if (name == "format") formatName_ = value;
    if (name == "minzoom") minSet = ReadZoom(value, info_.minZoom);
    if (name == "maxzoom") maxSet = ReadZoom(value, info_.maxZoom);
  }
  sqlite3_finalize(statement);

  // A successful prepare also shows that the tiles table has the expected columns. The statement
  // stays in tile_ for ReadTile and is finalised by Close, including when a later check fails.
  if (sqlite3_prepare_v2(
          db_, "SELECT tile_data FROM tiles WHERE zoom_level = ?1 AND tile_column = ?2 AND tile_row = ?3", -1,
          &tile_, nullptr) != SQLITE_OK) {
    return MbTilesFault::NotMbTiles;
  }
  std::string first;
  // One arbitrary tile stands for the encoding of the whole set.
  if (sqlite3_prepare_v2(db_, "SELECT tile_data FROM tiles LIMIT 1", -1, &statement, nullptr) != SQLITE_OK) {
    return MbTilesFault::NotMbTiles;
  }
  const bool any = sqlite3_step(statement) == SQLITE_ROW;
  if (any) {
    first.assign(static_cast<const char*>(sqlite3_column_blob(statement, 0)),
                 static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
  }
  sqlite3_finalize(statement);
  if (!any) return MbTilesFault::NoTiles;

  // Declared vector formats are refused before the sample is examined; names are compared
  // case-insensitively.
  if (strcasecmp(formatName_.c_str(), "pbf") == 0 || strcasecmp(formatName_.c_str(), "mvt") == 0) {
    return MbTilesFault::VectorTiles;
  }
  // The tiles themselves decide between PNG and JPEG: sets are found labelled "jpg" that
  // hold PNG tiles. A set labelled with another format, or whose tiles are neither, is refused.
  std::string seen;
  const MbTilesFault format = TileFormatOf(first, info_.format, seen);
  if (format != MbTilesFault::None) {
    // The declared name is kept for the message when there is one; otherwise the sampled label is
    // used.
    if (formatName_.empty()) formatName_ = seen;
    return format;
  }
  // A declared name other than png, jpg or jpeg is refused even when the tile decoded as PNG or
  // JPEG, while a set with no declared name is accepted.
  if (!formatName_.empty() && strcasecmp(formatName_.c_str(), "png") != 0 &&
      strcasecmp(formatName_.c_str(), "jpg") != 0 && strcasecmp(formatName_.c_str(), "jpeg") != 0) {
    return MbTilesFault::OtherFormat;
  }

  // Zoom bounds that are missing or malformed in the metadata are taken from the tiles themselves;
  // MIN and MAX come back as text for ReadZoom.
  if (!minSet || !maxSet) {
    if (sqlite3_prepare_v2(db_, "SELECT MIN(zoom_level), MAX(zoom_level) FROM tiles", -1, &statement,
                           nullptr) != SQLITE_OK) {
      return MbTilesFault::NotMbTiles;
    }
    if (sqlite3_step(statement) == SQLITE_ROW) {
      if (!minSet) minSet = ReadZoom(ColumnText(statement, 0), info_.minZoom);
      if (!maxSet) maxSet = ReadZoom(ColumnText(statement, 1), info_.maxZoom);
    }
    sqlite3_finalize(statement);
  }
  // Example: metadata giving minzoom 12 and maxzoom 10 is refused as NoTiles.
  if (!minSet || !maxSet || info_.minZoom > info_.maxZoom) return MbTilesFault::NoTiles;
  return MbTilesFault::None;
}

// The statement is finalised before the connection closes, and both pointers are nulled, so a
// second call does nothing.
void MbTilesFile::Close() {
  if (tile_) sqlite3_finalize(tile_);
  tile_ = nullptr;
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

void MbTilesFile::Swap(MbTilesFile& other) noexcept {
  std::swap(db_, other.db_);
  std::swap(tile_, other.tile_);
  std::swap(info_, other.info_);
  std::swap(formatName_, other.formatName_);
}

bool MbTilesFile::ReadTile(int z, int x, int y, std::string& bytes) {
  bytes.clear();
  // Limiting z to 30 keeps 1 << z, and every column and row below it, within int.
  if (!tile_ || z < 0 || z > 30) return false;
  const int64_t rows = int64_t{1} << z;
  if (x < 0 || y < 0 || x >= rows || y >= rows) return false;
  sqlite3_reset(tile_);
  sqlite3_bind_int(tile_, 1, z);
  sqlite3_bind_int(tile_, 2, x);
  // MBTiles counts rows from the south, so at z 2 the north row 0 is stored as row 3.
  sqlite3_bind_int64(tile_, 3, rows - 1 - y);
  if (sqlite3_step(tile_) != SQLITE_ROW) return false;
  const void* blob = sqlite3_column_blob(tile_, 0);
  const int size = sqlite3_column_bytes(tile_, 0);
  // A NULL or empty tile is treated as missing.
  if (!blob || size <= 0) return false;
  bytes.assign(static_cast<const char*>(blob), static_cast<std::size_t>(size));
  return true;
}

}  // namespace orvane
