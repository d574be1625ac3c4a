#pragma once
// Where the Listing window is scrolled to. The window measures its page; the core keeps
// the position so that appending, loading and clearing can move it.

#include <cstdint>

namespace orvane {

struct ListingView {
  int32_t topIndex;   // index of the first record shown
  int32_t pageLines;  // whole lines in the body, measured at each paint
};

// True when the top index shows the last page: the last record above the one spare line.
bool ListingShowsEnd();

// After an append: keeps the newest record in view when the end was in view before, and
// asks the window to draw what changed.
void ListingRecordAppended(bool endWasInView);

// Top index 0 (after Close and after a data file is loaded).
void ListingResetScroll();

}  // namespace orvane
