/*
 * Lays out the calibration editor's curve. The plot rectangle takes the left half of the given
 * area, below its top quarter, with 10-pixel margins. Points map power 0..255 from left to right
 * and values from largest to smallest from top to bottom. CalEditorCurve copies the editor's
 * points and reads the current raw reading under gReading's lock, then passes both to
 * LayOutCalCurve.
 */
#include "files/calibration_curve.h"

#include <mutex>

#include "data/current_reading.h"
#include "files/calibration_editor.h"

namespace orvane {
namespace {

// The cast truncates toward zero: a fraction of 0.5 across a span of 101 pixels gives from + 50.
int Across(int from, int span, double fraction) { return from + static_cast<int>(span * fraction); }

}  // namespace

void LayOutCalCurve(int left, int top, int right, int bottom, const CalPoint* points, int count, int reading,
                    CalCurve& curve) {
  curve.left = left + 10;
  curve.top = top + (bottom - top) / 4 + 10;
  curve.right = left + (right - left) / 2 - 10;
  curve.bottom = bottom - 10;
  const int l = curve.left;
  const int t = curve.top;
  const int r = curve.plotRight = curve.right - 1;
  const int b = curve.plotBottom = curve.bottom - 1;
  // The marker is placed before the point checks, so it shows even when no curve is drawn.
  curve.markerX = Across(l, r - l, reading / 255.0);
  curve.count = 0;
  // Fewer than two points, or all values equal, leave count at 0, so no line is drawn.
  if (count < 2) return;
  float largest = points[0].value;
  float smallest = points[0].value;
  for (int k = 1; k < count; ++k) {
    if (points[k].value > largest) largest = points[k].value;
    if (points[k].value < smallest) smallest = points[k].value;
  }
  if (largest == smallest) return;
  // In double precision: the span of two far-apart floats may not fit a float.
  const double span = static_cast<double>(largest) - static_cast<double>(smallest);
  // The polyline starts at the bottom-left corner and ends at the top-right, so count + 2 entries
  // are used.
  curve.points[curve.count++] = {l, b};
  for (int k = 0; k < count; ++k) {
    // With largest 10 and smallest 0, a value of 2.5 gives 0.75, three quarters of the way down.
    const double fromTop = (static_cast<double>(largest) - static_cast<double>(points[k].value)) / span;
    curve.points[curve.count++] = {Across(l, r - l, points[k].power / 255.0), Across(t, b - t, fromTop)};
  }
  curve.points[curve.count++] = {r, t};
}

void CalEditorCurve(int left, int top, int right, int bottom, CalCurve& curve) {
  const CalEditor& editor = gCalEditor;
  CalPoint points[kCalCapacity];
  for (int k = 0; k < editor.count; ++k) points[k] = editor.lines[k].point;
  int reading = 0;
  {
    // The reading is copied under the lock and the lock is released before the layout work.
    std::lock_guard guard(gReading.lock);
    reading = gReading.current.reading[editor.channel];
  }
  LayOutCalCurve(left, top, right, bottom, points, editor.count, reading, curve);
}

}  // namespace orvane
