/*
 * Keeps the one background map the Plot draws under its dots: it opens and checks a file, commits
 * it into gBackground, and stores its path and shown flag in the settings. OpenBackgroundMap reads
 * the file's first bytes and sends an SQLite database to MbTilesFile, or a PNG or JPEG with its
 * world file to PlaceImage. It writes gBackground only once every check has passed, so a failed
 * open leaves the previous map in place. The entry points for start-up, the dialog, Preferences,
 * the show toggle and a failed decode write the settings through Remember, and most of them
 * request a repaint. Each change of the open map bumps generation so that windows discard pictures
 * decoded from an older one.
 */
#include "map/background_map.h"

#include <cstdio>
#include <cstring>

#include "base/message_text.h"
#include "base/regular_file.h"
#include "base/status_line.h"
#include "data/settings_keys.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"
#include "map/map_texts.h"

namespace orvane {

// The single instance the functions below share. As a global it is zero-initialised, so kind
// starts as None (its first enumerator) and path starts empty.
BackgroundMap gBackground;

namespace {

// Decoded and washed, 4 bytes a pixel: 200 MB at most.
constexpr int64_t kMaxImagePixels = 50'000'000;
// A JPEG's frame header may follow some tens of kilobytes of camera and colour data.
constexpr std::size_t kHeaderBytes = 256 * 1024;
// Enough for a world file's six numbers; a longer file is read only up to this size.
constexpr std::size_t kWorldFileBytes = 4096;
constexpr char kSqliteHeader[16] = "SQLite format 3";  // and its NUL

// The file's first bytes, at most size of them; false when it cannot be read.
bool ReadStart(const std::string& path, std::size_t size, std::string& bytes) {
  return ReadFileText(path, "map file", bytes, size).ok();
}

// Every refusal goes through here, so each box ends with the same note that the Plot is drawn
// without a map.
void Complain(Owner owner, const std::string& text) {
  GetShell().ShowMessage(owner, text + text::kMapWithout, Icon::Exclamation, Buttons::Ok);
}

void Complain(Owner owner, const char* format, const std::string& path) {
  Complain(owner, MessageText(format, path.c_str()));
}

// Gives the message format for a world-file fault. None yields null, and PlaceImage calls this
// only once a fault is set.
const char* WorldFaultText(WorldFileFault fault) {
  switch (fault) {
    case WorldFileFault::NotSixNumbers:
      return text::kMapWorldNotSixNumbers;
    case WorldFileFault::Rotated:
      return text::kMapWorldRotated;
    case WorldFileFault::NotNorthUp:
      return text::kMapWorldNotNorthUp;
    case WorldFileFault::NotDegrees:
      return text::kMapWorldNotDegrees;
    case WorldFileFault::None:
      break;
  }
  return nullptr;
}

// Checks an image whose header gave its size: first the pixel budget, then the world file beside
// it, then its six numbers and whether they place the image north up in degrees. Example: 10000 x
// 6000 is 60 million pixels, which is over the budget, so the image is refused before any world
// file is sought.
bool PlaceImage(const std::string& path, int32_t width, int32_t height, Owner owner, GeoImage& image) {
  // Widened to 64 bits so that the product of two large 32-bit sides cannot overflow.
  if (int64_t{width} * height > kMaxImagePixels) {
    Complain(owner, MessageText(text::kMapTooLarge, path.c_str(), width, height));
    return false;
  }
  const std::string worldPath = FindWorldFile(path);
  if (worldPath.empty()) {
    Complain(owner, text::kMapNoWorldFile, path);
    return false;
  }
  std::string worldText;
  if (!ReadStart(worldPath, kWorldFileBytes, worldText)) {
    Complain(owner, text::kMapCannotRead, worldPath);
    return false;
  }
  WorldFile world{};
  WorldFileFault fault = ParseWorldFile(worldText, world);
  // Placement runs only on a parsed file, so the one fault variable holds whichever step failed
  // first.
  if (fault == WorldFileFault::None) fault = PlaceWorldImage(world, width, height, image);
  if (fault != WorldFileFault::None) {
    Complain(owner, WorldFaultText(fault), worldPath);
    return false;
  }
  return true;
}

// Turns each fault from opening the set into its own message; returns true only for None.
bool OpenTiles(const std::string& path, Owner owner, MbTilesFile& tiles) {
  switch (tiles.Open(path)) {
    case MbTilesFault::None:
      return true;
    case MbTilesFault::CannotOpen:
      Complain(owner, text::kMapCannotRead, path);
      return false;
    case MbTilesFault::NotMbTiles:
      Complain(owner, text::kMapNotMbTiles, path);
      return false;
    case MbTilesFault::VectorTiles:
      Complain(owner, text::kMapVectorTiles, path);
      return false;
    case MbTilesFault::OtherFormat:
      // The name shown is the format the set declares, or else the one its first tile showed.
      Complain(owner, MessageText(text::kMapOtherTiles, path.c_str(), tiles.FormatName().c_str()));
      return false;
    case MbTilesFault::NoTiles:
      Complain(owner, text::kMapNoTiles, path);
      return false;
  }
  return false;
}

// Writes both settings from gBackground, so callers must update path and shown before calling
// this.
void Remember() {
  WriteSetting(keys::kPlot, keys::kBackgroundMap, gBackground.path);
  WriteSetting(keys::kPlot, keys::kShowBackgroundMap, gBackground.shown ? "1" : "0");
}

void RepaintPlot() { GetShell().RequestRepaint(View::Plot, Area::Whole, true); }

}  // namespace

// Shown alone is not enough: a remembered map that failed to open is still shown-flagged in
// settings but has kind None.
bool BackgroundMapDrawn() { return gBackground.shown && gBackground.kind != MapKind::None; }

// An empty path is the only record that no map was chosen.
bool BackgroundMapNamed() { return gBackground.path[0] != '\0'; }

// Clears the state without touching the settings; the generation bump makes any picture a window
// kept stale.
void ResetBackgroundMap() {
  gBackground.tiles.Close();
  gBackground.shown = false;
  gBackground.path[0] = '\0';
  gBackground.kind = MapKind::None;
  gBackground.image = {};
  ++gBackground.generation;
}

void LoadBackgroundMap() {
  ResetBackgroundMap();
  const std::string path = ReadSettingText(keys::kPlot, keys::kBackgroundMap, "", kPathSize);
  std::snprintf(gBackground.path, sizeof gBackground.path, "%s", path.c_str());
  // Nothing is opened when the flag is 0 or no path is stored, but the path stays recorded so
  // Preferences can show it later.
  if (ReadSettingInt(keys::kPlot, keys::kShowBackgroundMap, 0) == 0 || path.empty()) return;
  gBackground.shown = OpenBackgroundMap(path, Owner::Frame);
  // A remembered map that no longer opens is saved as hidden, with its path kept, so the next
  // start does not complain again.
  if (!gBackground.shown) Remember();
}

// Builds the new state in locals and commits it only at the end, so any refusal leaves gBackground
// as it was. The shown flag is left to the caller.
bool OpenBackgroundMap(const std::string& path, Owner owner) {
  std::string start;
  if (!ReadStart(path, kHeaderBytes, start)) {
    Complain(owner, text::kMapCannotRead, path);
    return false;
  }
  int32_t width = 0, height = 0;
  GeoImage image{};
  MbTilesFile tiles;
  MapKind kind;
  // Any file that starts with the 16-byte SQLite header, NUL included, is tried as a tile set; it
  // is refused there if its tables do not match.
  if (start.size() >= sizeof kSqliteHeader &&
      std::memcmp(start.data(), kSqliteHeader, sizeof kSqliteHeader) == 0) {
    if (!OpenTiles(path, owner, tiles)) return false;
    kind = MapKind::Tiles;
  } else if (ReadImageHeader(start, width, height) != ImageKind::Unknown) {
    if (!PlaceImage(path, width, height, owner, image)) return false;
    kind = MapKind::Image;
  } else {
    Complain(owner, text::kMapUnknownKind, path);
    return false;
  }
  // Swap hands the previous tile set to the local object, whose destructor closes it on return.
  gBackground.tiles.Swap(tiles);
  gBackground.kind = kind;
  gBackground.image = image;
  std::snprintf(gBackground.path, sizeof gBackground.path, "%s", path.c_str());
  ++gBackground.generation;
  return true;
}

bool AskForMapFile(Owner owner, std::string& path) {
  return ChooseFileFor(owner, {false, text::kMapDialogTitle, text::kMapFilter, text::kMapPattern}, path);
}

// The dialog proposes the current path's folder. A cancel or a refused map returns false, and
// nothing changes.
bool ChooseBackgroundMap(Owner owner) {
  std::string chosen = gBackground.path;
  if (!AskForMapFile(owner, chosen) || !OpenBackgroundMap(chosen, owner)) return false;
  gBackground.shown = true;
  Remember();
  StatusMessage(text::kMapChosen, DisplayFileName(chosen).c_str());
  RepaintPlot();
  return true;
}

bool SetBackgroundMap(const std::string& path, bool show, Owner owner) {
  // Nothing was changed, so nothing is written or repainted.
  if (path == gBackground.path && show == gBackground.shown) return true;
  // A name of only blanks counts as empty. An empty name with show false is accepted and clears
  // the stored path.
  if (show && path.find_first_not_of(" \t") == std::string::npos) {
    GetShell().ShowMessage(owner, text::kNoFileNameSpecified, Icon::Stop, Buttons::Ok);
    return false;
  }
  // Opens the map when the name changes, or when the same name was never opened, as after a failed
  // start-up load.
  if (show && (path != gBackground.path || gBackground.kind == MapKind::None)) {
    if (!OpenBackgroundMap(path, owner)) return false;
  } else if (path != gBackground.path) {
    // Remembered for later: opened when it is to be shown.
    gBackground.tiles.Close();
    // A new path that is to stay hidden is only recorded. The old set is closed and kind cleared
    // so the old map cannot be drawn under the new name.
    gBackground.kind = MapKind::None;
    ++gBackground.generation;
    std::snprintf(gBackground.path, sizeof gBackground.path, "%s", path.c_str());
  }
  gBackground.shown = show;
  Remember();
  RepaintPlot();
  return true;
}

bool ShowBackgroundMap(bool show, Owner owner) {
  // Hiding a hidden map, or showing one that is already open and shown, does nothing.
  if (show == gBackground.shown && (!show || gBackground.kind != MapKind::None)) return true;
  if (show && gBackground.kind == MapKind::None) {
    // Showing with nothing open needs a remembered path that opens now.
    if (!gBackground.path[0] || !OpenBackgroundMap(gBackground.path, owner)) return false;
  }
  gBackground.shown = show;
  Remember();
  if (show) {
    StatusMessage(text::kMapChosen, DisplayFileName(gBackground.path).c_str());
  } else {
    StatusMessage("%s", text::kMapHidden);
  }
  RepaintPlot();
  return true;
}

// The message is posted rather than shown, and the path is kept so the map can be shown again
// later. Kind None makes BackgroundMapDrawn false at once.
void DropBackgroundMap() {
  GetShell().PostMessage(Owner::Frame,
                         MessageText(text::kMapCannotRead, gBackground.path) + text::kMapWithout,
                         Icon::Exclamation);
  gBackground.tiles.Close();
  gBackground.kind = MapKind::None;
  gBackground.shown = false;
  ++gBackground.generation;
  Remember();
  RepaintPlot();
}

}  // namespace orvane
