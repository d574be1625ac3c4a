#pragma once
// The map drawn under the Plot's dots (and under the printed plot's): a georeferenced image
// or an offline tile set. Off until the user chooses one; the choice and whether it is shown
// are kept in section "Plot" of the settings file. One instance, gBackground, owned by this
// module; the user-interface thread alone touches it. The windows decode and keep the
// pictures; they ask here where each goes.

#include <cstdint>
#include <string>

#include "base/shell.h"
#include "data/settings_file.h"
#include "map/mbtiles_file.h"
#include "map/world_file.h"

namespace orvane {

enum class MapKind { None, Image, Tiles };

struct BackgroundMap {
  bool shown;            // "Show background map": drawn when a map is open
  char path[kPathSize];  // "Background map": the map's full path; empty when none was chosen
  MapKind kind;          // the open map; None while none is open
  GeoImage image;        // kind Image: where it lies, its size from its header
  MbTilesFile tiles;     // kind Tiles
  int32_t generation;    // grows with every map opened or dropped: pictures kept of an older
                         // one are stale
};

extern BackgroundMap gBackground;

// True while a map is open and shown.
bool BackgroundMapDrawn();

// True when a map is named, shown or not: only then can it be shown.
bool BackgroundMapNamed();

// At start-up: takes the settings, and opens the remembered map when it is to be shown. A
// map that cannot be used any more is reported and hidden (its name stays remembered).
void LoadBackgroundMap();

// Opens the map of that path, after checking it whole (an image's header and world file,
// a tile set's tables, format and zoom levels); a map it cannot use is reported in a box
// owned by owner, and leaves the map that was open. True when it opened.
bool OpenBackgroundMap(const std::string& path, Owner owner);

// The Plot's "Background Map...": the open dialog for maps; the map chosen is opened,
// shown and remembered. False when nothing changed.
bool ChooseBackgroundMap(Owner owner);

// The open dialog for maps, proposing the folder of path; true with the chosen map's path.
bool AskForMapFile(Owner owner, std::string& path);

// Preferences: the map of that path shown or not. A map to be shown is opened first; one
// that cannot be used is reported and nothing changes (false). An empty name to be shown is
// refused ("No filename specified").
bool SetBackgroundMap(const std::string& path, bool show, Owner owner);

// "Show Background Map" and Preferences: shows (opening the remembered map) or hides it and
// remembers that. False when it was to be shown and no map could be opened.
bool ShowBackgroundMap(bool show, Owner owner);

// The window could not decode the open image or tile set after all: reported (posted, for
// a paint cannot wait on a box), closed and hidden.
void DropBackgroundMap();

// Everything closed, nothing shown: the state before the settings are read.
void ResetBackgroundMap();

}  // namespace orvane
