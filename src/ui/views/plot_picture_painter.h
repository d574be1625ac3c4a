#pragma once
// The Plot's map area drawn as a picture file: what the window shows, at any size, with the
// background map and the legend when they are on.

#include <QFont>
#include <string>

#include "exports/plot_picture.h"

namespace orvane::ui {

// The encoded file (PNG or SVG); empty when it could not be made.
std::string RenderPlotPicture(PictureFormat format, int width, int height, const QFont& font);

}  // namespace orvane::ui
