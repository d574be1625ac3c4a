#include "app/shared_state.h"

#include "app/capture_recovery.h"
#include "app/requested_file.h"
#include "base/busy.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "map/background_map.h"
#include "views/view_state.h"

namespace orvane {

void ResetSharedState() {
  EmptySurvey();
  gSurvey.dataFileName[0] = '\0';
  gStateWord = 0;
  ResetReadingState();
  ResetLinkState();
  ResetBusyCount();
  gLink.gpsDialogOpen = false;
  gLink.calEditorOpen = false;
  gViews.listing.topIndex = 0;
  gViews.plot.follow = false;  // the settings turn it on
  gViews.plot.followHeld = false;
  gViews.plot.followFirstFix = false;
  ResetCaptureJournal();
  // The sign-on picture of this start closes only after the initialisation has run.
  gRecovery = RecoveryState{};
  // A data file named on the command line stays named; it opens once this start-up is over.
  StartupBegins();
  ResetBackgroundMap();
}

}  // namespace orvane
