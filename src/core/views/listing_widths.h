#pragma once
// How wide the Listing's columns must be so that no text in them is ever cut: the widest
// text each column can show in the current formats, title included. Which texts are the
// widest is known here; the window only measures them in its font, and measures again
// only when the font or something the texts depend on (ListingWidthInputs) changed.

#include <cstdint>

#include "data/calibration.h"
#include "data/display_format.h"
#include "data/survey.h"
#include "views/listing_layout.h"

namespace orvane {

// Widths in the window's font, in pixels.
class ListingTextMeasure {
 public:
  virtual ~ListingTextMeasure() = default;
  // A cell's text, as the window draws it.
  virtual double TextWidth(const char* text) const = 0;
  // Column k's title, as the window draws it.
  virtual double TitleWidth(int column) const = 0;
};

// Each column's widest text and its title with a few pixels of air on either side, and in
// column 0 room for a tag's asterisk left of the centred index.
ListingColumnWidths ListingLeastWidths(const ListingTextMeasure& measure);

// What the widest texts depend on besides the font: the display formats, the calibration
// lookups, the channel whose readings carry an input number (-1 while none does) and the
// channel names. Cheap enough to take and compare at every paint.
struct ListingWidthInputs {
  DisplayFormat format;
  int32_t inputChannel;
  float lookup[kChannels][kCalLookupSize];
  char title[kChannels][kChannelNameSize];
};
void TakeListingWidthInputs(ListingWidthInputs& out);
bool SameListingWidthInputs(const ListingWidthInputs& a, const ListingWidthInputs& b);

}  // namespace orvane
