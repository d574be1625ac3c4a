#include <cerrno>
#include <cstdio>

#include "base/debug_log.h"
#include "data/settings_file.h"
#include "views/view_state.h"

namespace orvane {

namespace {

int ColourForLetter(char letter) {
  switch (letter) {
    case 'H':
    case 'h':
      return kColourHigh;
    case 'M':
    case 'm':
      return kColourMid;
    case 'L':
    case 'l':
      return kColourLow;
    case 'N':
    case 'n':
      return kColourNone;
    default:
      return -1;
  }
}

bool IsByte(int value) { return value >= 0 && value <= 255; }

}  // namespace

int LoadPlotColours() {
  gViews.plotStyle.colour[kColourHigh] = {0, 0, 255};
  gViews.plotStyle.colour[kColourMid] = {0, 255, 0};
  gViews.plotStyle.colour[kColourLow] = {255, 0, 0};
  gViews.plotStyle.colour[kColourNone] = {0, 0, 0};

  const std::string path = gPaths.programFolder + "/Colours.txt";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) {
    const int error = errno;
    DebugFailure("cannot open colours file", path, error);
    return error;
  }
  char line[128];
  while (std::fgets(line, sizeof line, file)) {
    if (line[0] == '#') continue;
    char letter;
    int red, green, blue;
    if (std::sscanf(line, "%c %d %d %d", &letter, &red, &green, &blue) != 4) continue;
    if (!IsByte(red) || !IsByte(green) || !IsByte(blue)) continue;
    const int which = ColourForLetter(letter);
    if (which < 0) continue;
    gViews.plotStyle.colour[which] = {static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                      static_cast<uint8_t>(blue)};
  }
  std::fclose(file);
  return 0;
}

}  // namespace orvane
