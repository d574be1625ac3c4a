#pragma once
// The display settings dialog's rules: which buttons it ticks for the formats held, and
// what its OK stores and has the views redraw.

#include "views/display_format.h"

namespace orvane {

// The formats brought to the values the dialog offers: a position format other than 2, 3
// or 4 is 1 ("Deg"); a hemisphere style other than 2 is 1 ("North/South"); a reading
// format other than -1, 1 or 3 is 0 ("0").
DisplayFormat OfferedDisplayFormat(const DisplayFormat& held);

// OK: holds the chosen formats, writes them to "Listing" and has the Listing, Plot and
// Chart redraw entirely.
void ApplyDisplaySettings(const DisplayFormat& chosen);

}  // namespace orvane
