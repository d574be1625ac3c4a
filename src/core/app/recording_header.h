#pragma once
// Taking the recording header (gSurvey.header) from the settings of the moment.

#include "data/survey.h"

namespace orvane {

// Snapshot at the end of initialisation and when recording starts on an empty store.
void FillRecordingHeader();

}  // namespace orvane
