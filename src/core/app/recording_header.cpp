#include "app/recording_header.h"

#include <cstdio>

#include "app/clock.h"
#include "app/recording_engine.h"
#include "controller/accessory_modes.h"
#include "data/settings_keys.h"
#include "data/state_word.h"

namespace orvane {

RecordingHeader gHeader;

void FillRecordingHeader() {
  gHeader.startTime = CurrentTime();
  gHeader.intervalSeconds = gRecordingSettings.intervalSeconds;
  gHeader.intervalMeters = gRecordingSettings.intervalMeters;
  gHeader.distanceMode = TestState(STATE_DISTANCE_INTERVAL) ? 1 : 0;
  gHeader.inputChannel = static_cast<int16_t>(gVsxInputChannel);
  for (int c = 0; c < 4; ++c) {
    const std::string name = ReadSettingText(keys::kCalibration, keys::kChannelFileName[c], "");
    std::snprintf(gHeader.calFile[c], kPathSize, "%s", name.c_str());
  }
}

}  // namespace orvane
