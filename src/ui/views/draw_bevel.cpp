/*
 * Draws a bevelled frame by painting, one DrawRun each, the pixel runs BevelRuns computes for the
 * rectangle, width and style.
 */
#include "ui/views/draw_bevel.h"

#include <QPainter>

#include "ui/views/view_drawing.h"
#include "views/bevel.h"

namespace orvane::ui {

int DrawBevel(QPainter* painter, int left, int top, int right, int bottom, int width, int style) {
  if (!painter || !painter->isActive()) return 0;
  for (const PixelRun& run : BevelRuns(left, top, right, bottom, width, style)) DrawRun(*painter, run);
  return 1;
}

}  // namespace orvane::ui
