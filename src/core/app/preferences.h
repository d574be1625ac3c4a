#pragma once
// The preferences dialog's rules: the fonts of the Listing, Plot and Chart and four
// switches; what the dialog shows when it opens and what its OK accepts, writes and asks
// of the windows.

#include <string>
#include <vector>

namespace orvane {

constexpr int kFontViews = 3;  // Listing, Plot, Chart, in that order
constexpr int kMinFontSize = 1;
constexpr int kMaxFontSize = 100;

struct PreferencesForm {
  std::string fontName[kFontViews];  // empty: nothing chosen in the list
  std::string fontSize[kFontViews];  // as typed
  bool showPath = false;
  bool loadStoredData = false;
  bool checkStoredData = false;
  bool plotCurrentPosition = false;
  bool showLegend = false;         // the Plot's colour legend
  bool showBackgroundMap = false;  // the Plot's background map, from backgroundMap
  std::string backgroundMap;
};

// The stored fonts (default "Arial", 12 points) and the switches in force.
PreferencesForm CurrentPreferences();

// The entry of families that names the stored font: the same name, else the same name in
// other letter case; -1 when none does (the font is not installed).
int FindFontFamily(const std::vector<std::string>& families, const std::string& stored);

// A spin arrow pressed beside a size: the typed value plus step, as long as the upper
// arrow stays at most 100 and the lower one at least 1; else the text unchanged.
std::string StepFontSize(const std::string& typed, int step);

// OK: refuses a size that is not a whole number in 1..100, and a background map that is to
// be shown and cannot be, with a message box owned by the dialog (false, nothing changed);
// otherwise writes the fonts (a font with nothing chosen keeps its stored name), the
// switches and the Plot's legend and map, asks the windows to reload their fonts and
// retitles the frame (true).
bool ApplyPreferences(const PreferencesForm& form);

}  // namespace orvane
