#pragma once
// The printed plot's true-scale mapping: a rectangle of the map (latitude and longitude in
// milliseconds of arc) onto a rectangle of the page in tenths of a millimetre, with equal
// scales on request and centred for the fit choices, and the squares of each record's dot.

#include <cstdint>
#include <span>

#include "data/calibration.h"
#include "print/print_target.h"

namespace orvane {

constexpr int32_t kLatitudeRange = 324'000'000;   // 90 degrees
constexpr int32_t kLongitudeRange = 648'000'000;  // 180 degrees

// The printer's printable area: its size in whole millimetres, and where it begins on the
// paper, in tenths of a millimetre.
struct PrintablePage {
  int32_t widthMm;
  int32_t heightMm;
  int32_t offsetLeft;
  int32_t offsetTop;
};

struct PlotPageMapping {
  MapRect map;
  int64_t height;  // of the printable area, tenths of a millimetre
  // The page rectangle in tenths of a millimetre from the printable area's left edge and,
  // upward, from its lower edge.
  int64_t left;
  int64_t right;
  int64_t bottom;
  int64_t top;
  int64_t scaleX;  // milliseconds of arc per tenth of a millimetre, at least 1
  int64_t scaleY;
};

// The mapping of the map onto the page rectangle (tenths of a millimetre from the printable
// area's top-left corner, y downward) of a printable area of width by height tenths. False
// when the page rectangle is empty or the map rectangle inverted: nothing then divides by 0.
bool MapPlotToPage(const MapRect& map, const PrintRect& page, int64_t width, int64_t height, bool equalScales,
                   bool centre, PlotPageMapping& mapping);

// Where a position lands, y downward from the printable area's top; false when it lies
// outside the map rectangle or the page rectangle (edges included in both).
bool PagePoint(const PlotPageMapping& mapping, int32_t latitude, int32_t longitude, int64_t& x, int64_t& y);

// The part of the page rectangle the map rectangle covers, where the dots land (y downward
// from the printable area's top), and the latitudes and longitudes of its edges: exact, for
// the scales are whole milliseconds of arc a tenth of a millimetre. False when it has no
// area, as for a survey along one parallel.
bool PrintedMapArea(const PlotPageMapping& mapping, PrintRect& area, MapRect& bounds);

// What colours a record's dot: the Plot's channel choice (0-3, all four, or the best) and
// its power breaks, applied to the calibrated readings.
struct DotColouring {
  int32_t channel;
  float powerBreak[3];
};

struct PrintSquare {
  PrintRect rect;
  int colour;  // a PlotColour
};

// The dot of a record with raw readings raw, calibrated by cal, at (x, y), side dotSize tenths: one square
// centred there, or for all four channels four squares around it, channel 1 at the bottom
// left, 2 bottom right, 3 top left and 4 top right. Returns how many it wrote.
int PrintDotSquares(std::span<const CalTable, kCalChannels> cal, int64_t x, int64_t y, int32_t dotSize,
                    const uint8_t raw[4], const DotColouring& colouring, PrintSquare out[4]);

}  // namespace orvane
