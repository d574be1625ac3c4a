#include "views/listing_view.h"

#include "base/shell.h"
#include "data/survey.h"
#include "views/listing_scroll.h"
#include "views/view_state.h"

namespace orvane {

bool ListingShowsEnd() {
  const ListingView& listing = gViews.listing;
  return ListingShowsEndOf(listing.topIndex, gSurvey.records.count, listing.pageLines);
}

// Also when the new record lies below the page: the footer shows the number the next
// record gets, and the window draws no more than changed.
void ListingRecordAppended(bool endWasInView) {
  ListingView& listing = gViews.listing;
  listing.topIndex = ListingTopAfterAppend(listing.topIndex, endWasInView);
  GetShell().RequestRepaint(View::Listing, Area::ListingRows, false);
}

void ListingResetScroll() {
  gViews.listing.topIndex = 0;
  GetShell().RequestRepaint(View::Listing, Area::Whole, true);
}

}  // namespace orvane
