/*
 * Brings every application module back to its start-up value at the start of the frame's
 * initialisation, by running each module's own reset in turn.
 */
#include "app/shared_state.h"

#include "app/capture_recovery.h"
#include "app/recording_engine.h"
#include "app/requested_file.h"
#include "base/busy.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "files/calibration_editor.h"
#include "files/capture_journal.h"
#include "map/background_map.h"
#include "views/view_state.h"

namespace orvane {

void ResetSharedState() {
  ResetSurvey();
  ResetReadingState();
  ResetCalibration();
  ResetStateWord();
  ResetLinkState();
  // The two dialog-open flags of gLink are cleared here directly, after the link reset.
  gLink.gpsDialogOpen = false;
  gLink.calEditorOpen = false;
  ResetAccessoryState();
  RestartViews();
  ResetRecordingEngine();
  ResetCaptureJournal();
  // The sign-on picture of this start closes only after the initialisation has run.
  ResetRecovery();
  // StartupBegins only sets startupOver to false and keeps the waiting path. A file named on the
  // command line therefore survives this reset and opens at StartupOver.
  StartupBegins();
  ResetCalEditor();
  ResetBackgroundMap();
  ResetBusyCount();
}

}  // namespace orvane
