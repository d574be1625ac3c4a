#include "app/startup_settings.h"

#include <cstdlib>

#include "app/frame_state.h"
#include "app/recording_engine.h"
#include "controller/accessory_modes.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/state_word.h"
#include "views/display_format.h"
#include "views/plot_style.h"

namespace orvane {
namespace {

struct Switch {
  const char* section;
  const char* key;
  int fallback;
  uint32_t bit;
};

constexpr Switch kSwitches[] = {
    {keys::kGeneral, keys::kRecordIntervalInMeters, 0, STATE_DISTANCE_INTERVAL},
    {keys::kGeneral, keys::kAutosaveEnable, 0, STATE_AUTOSAVE},
    {keys::kGeneral, keys::kAveraging, 0, STATE_AVERAGING},
    {keys::kGeneral, keys::kShowPath, 0, STATE_SHOW_PATH},
    {keys::kGeneral, keys::kPlotCurrentPosition, 0, STATE_PLOT_CURRENT_POSITION},
    {keys::kGeneral, keys::kLoadStoredData, 1, STATE_LOAD_STORED_DATA},
    {keys::kGeneral, keys::kCheckStoredData, 1, STATE_CHECK_STORED_DATA},
    {keys::kVsx3300, keys::kIncrementChannel, 1, STATE_VSX_INCREMENT},
    {keys::kGpsDiff, keys::kEnableGpsDiffMode, 0, STATE_GPS_DIFF_MODE},
    {keys::kAr3000a, keys::kEnableAr3000aMode, 0, STATE_AR3000A_MODE},
    {keys::kVsx3300, keys::kEnableVsxMode, 0, STATE_VSX_MODE},
};

constexpr const char* kDefaultPowerBreak[3] = {"80", "60", "40"};

}  // namespace

void LoadStartupSettings() {
  gDisplayFormat.latLong = ReadSettingInt(keys::kListing, keys::kLatLong, 2);
  gDisplayFormat.sign = ReadSettingInt(keys::kListing, keys::kSign, 1);
  gDisplayFormat.decimalPlaces = ReadSettingInt(keys::kListing, keys::kDecimalPlaces, 1);
  gChartChannel = ReadSettingInt(keys::kChart, keys::kChannel, 1) - 1;
  gPlotChannel = ReadSettingInt(keys::kPlot, keys::kChannel, 1) - 1;

  gRecordingSettings.intervalSeconds = ReadSettingInt(keys::kGeneral, keys::kRecordIntervalSeconds, 5);
  gRecordingSettings.intervalMeters = ReadSettingInt(keys::kGeneral, keys::kRecordIntervalMeters, 500);
  gRecordingSettings.autosaveMinutes = ReadSettingInt(keys::kGeneral, keys::kAutosaveInterval, 5);
  gPlotStyle.maxPlotTimeMs = ReadSettingInt(keys::kGeneral, keys::kMaxPlotTime, 1000);
  gVsxChannelCount = ReadSettingInt(keys::kVsx3300, keys::kNumberOfChannels, 10);
  gRecordingSettings.earthRadiusKm = ReadSettingInt(keys::kGeneral, keys::kEarthRadius, 6371);

  for (const Switch& s : kSwitches) {
    if (ReadSettingInt(s.section, s.key, s.fallback) != 0) SetState(s.bit);
  }

  for (int b = 0; b < 3; ++b) {
    const std::string text = ReadSettingText(keys::kPlot, keys::kPowerBreak[b], kDefaultPowerBreak[b]);
    gPlotStyle.powerBreak[b] = static_cast<float>(std::atof(text.c_str()));
  }
  gPlotStyle.dotSize = std::atoi(ReadSettingText(keys::kPlot, keys::kDotSize, "5").c_str());
  gVsxInputChannel = ReadSettingInt(keys::kVsx3300, keys::kInputChannel, 1) - 1;
}

}  // namespace orvane
