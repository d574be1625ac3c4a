/*
 * Fills the Preferences dialog from the settings and the state word, and carries out its OK. The
 * three font sizes are checked first. Then the background map is set, followed by the legend, the
 * fonts and the four switches, each switch written to both the state word and the settings. A font
 * reload request goes to the window system last. Font family matching and the arrow stepping of
 * the size text serve the dialog.
 */
#include "app/preferences.h"

#include <strings.h>
#include <cstdint>

#include "app/frame_commands.h"
#include "app/settings_dialog_texts.h"
#include "base/frame_requests.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/typed_text.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "map/background_map.h"
#include "views/plot_legend.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Indexed by view, in the order Listing, Plot, Chart. The fontName, fontSize and kInvalidFontSize
// arrays use the same index.
constexpr const char* kFontSection[kFontViews] = {keys::kListing, keys::kPlot, keys::kChart};
constexpr const char* kDefaultFontName = "Arial";
constexpr int kDefaultFontSize = 12;
constexpr std::size_t kFontNameSize = 128;

// A pointer to member lets one loop read and write every switch: its form field, its state bit and
// its key under General.
struct PreferenceSwitch {
  bool PreferencesForm::*field;
  uint32_t bit;
  const char* key;
};

constexpr PreferenceSwitch kSwitches[] = {
    {&PreferencesForm::showPath, STATE_SHOW_PATH, keys::kShowPath},
    {&PreferencesForm::loadStoredData, STATE_LOAD_STORED_DATA, keys::kLoadStoredData},
    {&PreferencesForm::checkStoredData, STATE_CHECK_STORED_DATA, keys::kCheckStoredData},
    {&PreferencesForm::plotCurrentPosition, STATE_PLOT_CURRENT_POSITION, keys::kPlotCurrentPosition},
};

bool ReadFontSize(const std::string& typed, int& size) {
  int64_t value = 0;
  if (ReadTypedInteger(typed, value) != TypedNumber::Number) return false;
  if (value < kMinFontSize || value > kMaxFontSize) return false;
  size = static_cast<int>(value);
  return true;
}

}  // namespace

PreferencesForm CurrentPreferences() {
  PreferencesForm form;
  for (int v = 0; v < kFontViews; ++v) {
    form.fontName[v] = ReadSettingText(kFontSection[v], keys::kFontName, kDefaultFontName, kFontNameSize);
    // The stored size is shown as text without a range check; ApplyPreferences checks it on OK.
    form.fontSize[v] = std::to_string(ReadSettingInt(kFontSection[v], keys::kFontSize, kDefaultFontSize));
  }
  for (const PreferenceSwitch& s : kSwitches) form.*s.field = TestState(s.bit);
  form.showLegend = gViews.plot.showLegend;
  form.showBackgroundMap = gBackground.shown;
  form.backgroundMap = gBackground.path;
  return form;
}

// An exact match is tried first, then a case-insensitive one, and -1 is returned when neither is
// found. Example: a stored "arial" among the families {"Arial"} gives 0 from the second pass.
int FindFontFamily(const std::vector<std::string>& families, const std::string& stored) {
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (families[i] == stored) return static_cast<int>(i);
  }
  for (std::size_t i = 0; i < families.size(); ++i) {
    if (strcasecmp(families[i].c_str(), stored.c_str()) == 0) return static_cast<int>(i);
  }
  return -1;
}

std::string StepFontSize(const std::string& typed, int step) {
  int64_t value = 0;
  // Text that is not a number counts as 0, so the upper arrow makes it 1.
  if (ReadTypedInteger(typed, value) != TypedNumber::Number) value = 0;
  const int64_t next = value + step;
  // A step that would leave kMinFontSize..kMaxFontSize returns the typed text unchanged, so an
  // arrow at the limit does nothing.
  if (step > 0 ? next > kMaxFontSize : next < kMinFontSize) return typed;
  return std::to_string(next);
}

bool ApplyPreferences(const PreferencesForm& form) {
  int size[kFontViews] = {};
  for (int v = 0; v < kFontViews; ++v) {
    // All three sizes are checked before anything is changed, so a refusal leaves the settings and
    // the state as they were.
    if (!ReadFontSize(form.fontSize[v], size[v])) {
      GetShell().ShowMessage(Owner::ActiveDialog, text::kInvalidFontSize[v], Icon::Exclamation, Buttons::Ok);
      return false;
    }
  }
  // If the map cannot be set, the legend, fonts and switches stay unchanged.
  if (!SetBackgroundMap(form.backgroundMap, form.showBackgroundMap, Owner::ActiveDialog)) return false;
  if (form.showLegend != gViews.plot.showLegend) PlotShowLegend(form.showLegend);
  for (int v = 0; v < kFontViews; ++v) {
    // An empty font name keeps the stored one, but the size is always written.
    if (!form.fontName[v].empty()) {
      WriteSetting(kFontSection[v], keys::kFontName, CutText(form.fontName[v], kFontNameSize).c_str());
    }
    WriteSettingInt(kFontSection[v], keys::kFontSize, size[v]);
  }
  for (const PreferenceSwitch& s : kSwitches) {
    const bool on = form.*s.field;
    SetStateIf(s.bit, on);
    WriteSetting(keys::kGeneral, s.key, on ? "1" : "0");
  }
  // The window system reloads the fonts itself when this request arrives.
  GetShell().PostFrameRequest(REQ_RELOAD_FONTS);
  if (HasDataFileName()) UpdateFrameTitle();
  return true;
}

}  // namespace orvane
