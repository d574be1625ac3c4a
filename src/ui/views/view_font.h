#pragma once
// The font of the Listing, the Plot and the Chart, as their settings sections keep it.

#include <QFont>

namespace orvane::ui {

// "FontName" (default "Arial") and "FontSize" in points (default 12) of the section.
QFont ReadViewFont(const char* section);

}  // namespace orvane::ui
