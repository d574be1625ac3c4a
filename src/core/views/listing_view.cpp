#include "views/listing_view.h"

#include "app/shell.h"
#include "data/record_store.h"

namespace orvane {

ListingView gListingView;

bool ListingShowsEnd() { return gListingView.topIndex == gRecords.count - gListingView.pageLines + 1; }

void ListingRecordAppended(bool endWasInView) {
  if (endWasInView) ++gListingView.topIndex;
  const int32_t count = gRecords.count;
  const int32_t top = gListingView.topIndex;
  if (count >= top && count <= top + gListingView.pageLines + 1) {
    GetShell().RequestRepaint(View::Listing, Area::ListingRows, false);
  }
}

void ListingResetScroll() {
  gListingView.topIndex = 0;
  GetShell().RequestRepaint(View::Listing, Area::Whole, true);
}

}  // namespace orvane
