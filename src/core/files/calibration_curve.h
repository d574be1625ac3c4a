#pragma once
// The calibration editor's curve: where it is drawn in the dialog and the polyline of the
// list's points, with a marker at the channel's live reading. The dialog draws exactly
// this, each time it paints and after every reading while it is open.

#include <cstdint>

#include "data/calibration.h"

namespace orvane {

struct CalRgb {
  uint8_t red, green, blue;
};

constexpr CalRgb kCalMarkerColour{192, 0, 0};  // dotted, one pixel
constexpr CalRgb kCalCurveColour{0, 0, 128};   // solid, one pixel
constexpr int kCalBevelWidth = 2;              // sunken, around the curve area

struct CalCurvePoint {
  int x, y;
};

struct CalCurve {
  // The curve area: left and top inside, right and bottom just outside. The sunken
  // bevel lies around it; the white box with its black outline covers it and one pixel
  // more on every side.
  int left, top, right, bottom;
  // Inside the box, (plotRight, plotBottom) being the last pixel: the marker runs from
  // (markerX, plotBottom) up to (markerX, top); the polyline joins points[0 .. count-1].
  int plotRight, plotBottom;
  int markerX;
  int count;  // 0 when there is no curve: fewer than two points, or all of one value
  CalCurvePoint points[kCalCapacity + 2];
};

// The curve in a dialog whose client area is (left, top, right, bottom): the left half
// below its top quarter, 10 pixels in. reading is the channel's raw reading 0..255.
void LayOutCalCurve(int left, int top, int right, int bottom, const CalPoint* points, int count, int reading,
                    CalCurve& curve);

// The same for the calibration editor's list and the selected channel's live reading.
void CalEditorCurve(int left, int top, int right, int bottom, CalCurve& curve);

}  // namespace orvane
