#include "app/shared_state.h"

#include <cstring>

#include "app/frame_state.h"
#include "app/status_line.h"
#include "app/text_tags.h"
#include "controller/link.h"
#include "controller/reply_handler.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/state_word.h"
#include "views/listing_view.h"

namespace orvane {

void ResetSharedState() {
  gRecords.count = 0;
  gTags.count = 0;
  gStateWord = 0;
  {
    std::lock_guard guard(gReadingLock);
    std::memset(&gCurrent, 0, sizeof gCurrent);
    std::memset(&gHistory, 0, sizeof gHistory);
  }
  ResetLinkState();
  ResetBusyCount();
  gDataFileName[0] = '\0';
  gGpsDialogOpen = false;
  gCalEditorOpen = false;
  gListingView.topIndex = 0;
}

}  // namespace orvane
