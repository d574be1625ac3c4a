/*
 * Copies the settings of the moment into gSurvey.header: the start time, both intervals, which of
 * the two is in force, the VSX input channel, and each channel's calibration file name from the
 * calibration section.
 */
#include "app/recording_header.h"

#include <cstdio>

#include "app/recording_engine.h"
#include "base/clock.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "data/settings_keys.h"

namespace orvane {

void FillRecordingHeader() {
  RecordingHeader& header = gSurvey.header;
  header.startTime = CurrentTime();
  header.intervalSeconds = gRecording.settings.intervalSeconds;
  header.intervalMeters = gRecording.settings.intervalMeters;
  header.distanceMode = TestState(STATE_DISTANCE_INTERVAL) ? 1 : 0;
  header.inputChannel = static_cast<int16_t>(gAccessory.vsxInputChannel);
  for (int c = 0; c < kChannels; ++c) {
    const std::string name = ReadSettingText(keys::kCalibration, keys::kChannelFileName[c], "");
    // An absent key gives an empty name. snprintf cuts a longer name to kPathSize - 1 characters
    // and ends it with NUL.
    std::snprintf(header.calFile[c], kPathSize, "%s", name.c_str());
  }
}

}  // namespace orvane
