#pragma once
// DrawBevel: the bevelled frame around the Plot's and the Chart's text boxes and the
// calibration editor's graph.

class QPainter;

namespace orvane::ui {

// Draws a bevel of `width` rings around (left, top, right, bottom); style kBevelSunken for
// dark top and left edges, kBevelOutline for a black outline outside. Returns 0 when the
// painter cannot draw, else 1.
int DrawBevel(QPainter* painter, int left, int top, int right, int bottom, int width, int style);

}  // namespace orvane::ui
