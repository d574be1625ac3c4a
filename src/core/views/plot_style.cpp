#include <cerrno>
#include <cstdio>

#include "data/settings_file.h"
#include "views/plot_style.h"

namespace orvane {

PlotStyle gPlotStyle{{80.0f, 60.0f, 40.0f}, 5, 1000, {{0, 0, 255}, {0, 255, 0}, {255, 0, 0}, {0, 0, 0}}};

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
  gPlotStyle.colour[kColourHigh] = {0, 0, 255};
  gPlotStyle.colour[kColourMid] = {0, 255, 0};
  gPlotStyle.colour[kColourLow] = {255, 0, 0};
  gPlotStyle.colour[kColourNone] = {0, 0, 0};

  const std::string path = gPaths.programFolder + "/Colours.txt";
  std::FILE* file = std::fopen(path.c_str(), "r");
  if (!file) return errno;
  char line[128];
  while (std::fgets(line, sizeof line, file)) {
    if (line[0] == '#') continue;
    char letter;
    int red, green, blue;
    if (std::sscanf(line, "%c %d %d %d", &letter, &red, &green, &blue) != 4) continue;
    if (!IsByte(red) || !IsByte(green) || !IsByte(blue)) continue;
    const int which = ColourForLetter(letter);
    if (which < 0) continue;
    gPlotStyle.colour[which] = {static_cast<uint8_t>(red), static_cast<uint8_t>(green),
                                static_cast<uint8_t>(blue)};
  }
  std::fclose(file);
  return 0;
}

}  // namespace orvane
