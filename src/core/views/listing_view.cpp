#include "views/listing_view.h"

#include "base/shell.h"
#include "data/survey.h"
#include "views/view_state.h"

namespace orvane {

bool ListingShowsEnd() {
  const ListingView& listing = gViews.listing;
  return listing.topIndex == gSurvey.records.count - listing.pageLines + 1;
}

void ListingRecordAppended(bool endWasInView) {
  ListingView& listing = gViews.listing;
  if (endWasInView) ++listing.topIndex;
  const int32_t count = gSurvey.records.count;
  const int32_t top = listing.topIndex;
  if (count >= top && count <= top + listing.pageLines + 1) {
    GetShell().RequestRepaint(View::Listing, Area::ListingRows, false);
  }
}

void ListingResetScroll() {
  gViews.listing.topIndex = 0;
  GetShell().RequestRepaint(View::Listing, Area::Whole, true);
}

}  // namespace orvane
