#pragma once
// What the Listing writes: the texts and colours of a record's row, of the footer with the
// live controller values, and the column titles. The window draws them where the layout
// says.

#include "data/survey.h"
#include "views/listing_layout.h"
#include "views/plot_style.h"
#include "views/value_format.h"

namespace orvane {

constexpr Rgb kListingHeaderColour{128, 255, 255};
constexpr Rgb kListingGridColour{192, 192, 192};    // column lines in the body
constexpr Rgb kListingFooterColour{192, 192, 192};  // the footer's background
constexpr Rgb kListingTagColour{128, 0, 0};         // the asterisk of a tagged record
constexpr Rgb kListingNoFixColour{128, 0, 0};       // a position without a GPS fix
constexpr Rgb kListingDiffFixColour{0, 0, 128};     // a fix with differential correction
constexpr Rgb kListingFixColour{0, 128, 0};         // a fix without it
constexpr Rgb kListingStaleColour{192, 192, 192};   // readings taken without fresh data
constexpr Rgb kListingTextColour{0, 0, 0};

constexpr int kListingIndexTextSize = 32;

// The texts of one record's line, column by column.
struct ListingRow {
  char indexTime[kListingIndexTextSize];  // "12 - 14:03:27", or "12 - unknown" without a time
  bool tagged;                            // an asterisk goes over the number
  char latitude[kValueTextSize];
  char longitude[kValueTextSize];
  char reading[kChannels][kValueTextSize];
  Rgb positionColour;
  Rgb readingColour;

  const char* Column(int column) const;
};

// Record index 0 .. count - 1.
void BuildListingRow(int record, ListingRow& row);

// Column 0 of a record's line: its number and the time of day of time, "unknown" for 0.
void ListingIndexText(int record, uint32_t time, char (&out)[kListingIndexTextSize]);

// The footer: the number the next record gets and the controller's values now, or, while
// nothing fresh came from the controller, the one text kNoCurrentData across the band.
struct ListingFooter {
  bool fresh;
  char nextRecord[kListingIndexTextSize];
  char latitude[kValueTextSize];
  char longitude[kValueTextSize];
  char reading[kChannels][kValueTextSize];

  const char* Column(int column) const;
};

void BuildListingFooter(ListingFooter& footer);

// The title of column k: "Index - Time", "Latitude", "Longitude" and the channel names.
const char* ListingColumnTitle(int column);

}  // namespace orvane
