#include "app/startup_settings.h"

#include <cstdlib>

#include "app/display_settings.h"
#include "app/record_settings.h"
#include "app/recording_engine.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "data/ground_distance.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "views/view_state.h"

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

// An interval edited by hand beyond what the record settings accept would overflow the
// countdowns; it is brought down to the largest accepted.
int ReadInterval(const char* key, int fallback, int maximum) {
  const int value = ReadSettingInt(keys::kGeneral, key, fallback);
  return value > maximum ? maximum : value;
}

}  // namespace

void LoadStartupSettings() {
  // A format the display settings do not offer (a "Decimal places" of 2, say) becomes the one
  // the dialog ticks for it, so that every window shows it the same way.
  gViews.format = OfferedDisplayFormat(ReadDisplayFormat(keys::kListing, {2, 1, 1}));
  // The windows index tables with them: a hand-edited "Channel=0" or "Channel=9" is no
  // channel, and channel 1 stands in.
  gViews.chart.channel = ClampChartChannel(ReadSettingInt(keys::kChart, keys::kChannel, 1) - 1);
  gViews.plot.channel = ClampPlotChannel(ReadSettingInt(keys::kPlot, keys::kChannel, 1) - 1);

  gRecording.settings.intervalSeconds = ReadInterval(keys::kRecordIntervalSeconds, 5, kMaxRecordSeconds);
  gRecording.settings.intervalMeters = ReadInterval(keys::kRecordIntervalMeters, 500, kMaxRecordMeters);
  gRecording.settings.autosaveMinutes = ReadInterval(keys::kAutosaveInterval, 5, kMaxAutosaveMinutes);
  gViews.plotStyle.maxPlotTimeMs = ReadSettingInt(keys::kGeneral, keys::kMaxPlotTime, 1000);
  gAccessory.vsxChannelCount = ReadSettingInt(keys::kVsx3300, keys::kNumberOfChannels, 10);
  gRecording.settings.earthRadiusKm = ReadEarthRadiusKm();

  for (const Switch& s : kSwitches) {
    if (ReadSettingInt(s.section, s.key, s.fallback) != 0) SetState(s.bit);
  }

  for (int b = 0; b < 3; ++b) {
    const std::string text = ReadSettingText(keys::kPlot, keys::kPowerBreak[b], kDefaultPowerBreak[b]);
    gViews.plotStyle.powerBreak[b] = static_cast<float>(std::atof(text.c_str()));
  }
  gViews.plotStyle.dotSize = std::atoi(ReadSettingText(keys::kPlot, keys::kDotSize, "5").c_str());
  gViews.plot.showLegend = ReadSettingInt(keys::kPlot, keys::kShowLegend, 0) != 0;
  gViews.plot.follow = ReadSettingInt(keys::kPlot, keys::kFollow, 1) != 0;
  gAccessory.vsxInputChannel = ReadSettingInt(keys::kVsx3300, keys::kInputChannel, 1) - 1;
}

}  // namespace orvane
