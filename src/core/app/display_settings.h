#pragma once
// The display settings dialog's rules: which buttons it ticks for the formats held, and
// what its OK stores and has the views redraw.

#include "data/display_format.h"

namespace orvane {

// OK: holds the chosen formats, writes them to "Listing" and has the Listing, Plot and
// Chart redraw entirely.
void ApplyDisplaySettings(const DisplayFormat& chosen);

}  // namespace orvane
