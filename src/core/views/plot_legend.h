#pragma once
// The Plot's colour legend: the channel the dots show and what each of the four colours
// stands for, in a white box in the corner of the map that hides the fewest dots. Off
// unless "Show legend" is on, so the map is otherwise drawn as it always was. The same
// legend goes on a saved picture and the printed plot.

#include <cstdint>

#include "views/geo_transform.h"
#include "views/pixel_rect.h"

namespace orvane {

constexpr int kLegendRows = 5;       // the title, then the high, mid, low and none colours
constexpr int kLegendTextSize = 80;  // room for two breaks of up to 31 characters

struct PlotLegendTexts {
  char title[kLegendTextSize];    // a channel's name as the survey keeps it (bytes), or a word
  char line[4][kLegendTextSize];  // "above 80", "60 to 80", "40 to 60", "40 or below"
};

// The texts for a channel choice (0..3, All, Best) and the breaks.
void PlotLegendTextsFor(int32_t channel, const float powerBreak[3], PlotLegendTexts& out);

struct PlotLegendLayout {
  bool shown;     // false when the map is too small for it
  PixelRect box;  // filled white, outlined black
  PixelRect swatch[4];
  int32_t textLeft;
  int32_t rowTop[kLegendRows];
  int32_t rowHeight;
};

// Where the legend goes on a map drawn in area through the transform: the box fits the
// widest text (textWidth) and five rows of rowHeight, its spacing in proportion to the rows;
// of the four corners, the one over the fewest dots (of the records in the area, dots of
// dotSize counted where they overlap it), top right first when they tie. Units are the
// drawing's: pixels on the Plot, tenths of a millimetre on paper.
PlotLegendLayout PlotLegendPlace(const PixelRect& area, const GeoTransform& t, int32_t dotSize,
                                 int32_t textWidth, int32_t rowHeight);

// The legend with its box's top-left corner at (left, top), sized as PlotLegendPlace sizes
// it: what the printed plot's title block holds.
PlotLegendLayout PlotLegendAt(int32_t left, int32_t top, int32_t textWidth, int32_t rowHeight);

// The legend switched on or off from the Plot's pop-up menu or Preferences: remembered and
// the Plot repainted.
void PlotShowLegend(bool show);

}  // namespace orvane
