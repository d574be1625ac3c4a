#pragma once
// Helpers of the Plot and Chart tests: a view window of the frame with a drawing area of a
// chosen size, and what its pixels show.

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QImage>
#include <QMdiSubWindow>

#include "ui/app/frame_window.h"
#include "views/pixel_run.h"

namespace orvane::test {

// Resizes the frame's child of that kind until its drawing area is `size`, and lets the
// posted repaint requests and the title run.
template <typename Window>
Window* ViewSized(ui::FrameWindow* frame, View kind, QSize size) {
  QMdiSubWindow* child = frame->Child(kind);
  if (!child) child = frame->OpenChild(kind);
  auto* window = qobject_cast<Window*>(child->widget());
  for (int tries = 0; tries < 3 && window->viewport()->size() != size; ++tries) {
    child->resize(child->size() + size - window->viewport()->size());
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  return window;
}

// The drawing area as the window paints it now.
inline QImage Drawn(QAbstractScrollArea* window) {
  QCoreApplication::processEvents();
  return window->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

inline QColor Colour(const Rgb& rgb) { return QColor(rgb.red, rgb.green, rgb.blue); }

}  // namespace orvane::test
