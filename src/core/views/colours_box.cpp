#include "views/colours_box.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "base/shell.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "views/plot_texts.h"
#include "views/view_state.h"

namespace orvane {
namespace {

enum Edit { kBreak1, kBreak2, kBreak3, kDotSize };

// A break beyond this would be written as "inf" or a string of thirty digits and shown so
// in the legend; no calibrated reading comes near it.
constexpr float kLargestBreak = 1000.0f;

std::string BreakText(float value) {
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", value);
  return text;
}

// Narrowing a number beyond a float's range would be undefined; such a break is refused.
float BreakValue(const std::string& text) {
  const double value = std::atof(text.c_str());
  return static_cast<float>(std::clamp<double>(value, -FLT_MAX, FLT_MAX));
}

bool BreakInRange(float value) { return std::fabs(value) <= kLargestBreak; }  // false for NaN

// A whole number between optional spaces; anything else is no dot size at all.
bool ParseDotSize(const std::string& text, int& size) {
  const char* p = text.c_str();
  char* end = nullptr;
  const long value = std::strtol(p, &end, 10);
  if (end == p) return false;
  while (std::isspace(static_cast<unsigned char>(*end))) ++end;
  if (*end != '\0' || value < -1000000 || value > 1000000) return false;
  size = static_cast<int>(value);
  return true;
}

}  // namespace

ColoursEdits ColoursBoxInitialEdits() {
  ColoursEdits edits;
  for (int b = 0; b < 3; ++b) edits.text[b] = BreakText(gViews.plotStyle.powerBreak[b]);
  edits.text[kDotSize] = std::to_string(gViews.plotStyle.dotSize);
  return edits;
}

ColoursEdits StepColoursEdit(const ColoursEdits& edits, int spinId, bool up) {
  ColoursEdits stepped = edits;
  const float b1 = BreakValue(edits.text[kBreak1]);
  const float b2 = BreakValue(edits.text[kBreak2]);
  const float b3 = BreakValue(edits.text[kBreak3]);
  switch (spinId) {
    case kColoursBreak1Spin: {
      float v = up ? b1 + 1 : b1 - 1;
      if (!up && !(v > b2)) v = b2 + 1;
      stepped.text[kBreak1] = BreakText(v);
      break;
    }
    case kColoursBreak2Spin: {
      float v = up ? b2 + 1 : b2 - 1;
      if (up && !(v < b1)) v = b1 - 1;
      if (!up && !(v > b3)) v = b3 + 1;
      stepped.text[kBreak2] = BreakText(v);
      break;
    }
    case kColoursBreak3Spin: {
      float v = up ? b3 + 1 : b3 - 1;
      if (up && !(v < b2)) v = b2 - 1;
      stepped.text[kBreak3] = BreakText(v);
      break;
    }
    case kColoursDotSizeSpin: {
      int size = 0;
      ParseDotSize(edits.text[kDotSize], size);
      if (up && size < kDotSizeMax) ++size;
      if (!up && size > kDotSizeMin) --size;
      stepped.text[kDotSize] = std::to_string(size);
      break;
    }
    default:
      break;
  }
  return stepped;
}

bool AcceptColoursBox(const ColoursEdits& edits) {
  const float breaks[3] = {BreakValue(edits.text[kBreak1]), BreakValue(edits.text[kBreak2]),
                           BreakValue(edits.text[kBreak3])};
  // Break 2 lies between the other two once they are in order.
  if (!(breaks[0] > breaks[1]) || !(breaks[2] < breaks[1]) || !BreakInRange(breaks[0]) ||
      !BreakInRange(breaks[2])) {
    GetShell().ShowMessage(Owner::ActiveDialog, text::kNumberSequenceError, Icon::Exclamation, Buttons::Ok);
    return false;
  }
  int size = 0;
  if (!ParseDotSize(edits.text[kDotSize], size) || size < kDotSizeMin || size > kDotSizeMax) {
    GetShell().ShowMessage(Owner::ActiveDialog, text::kInvalidDotSize, Icon::Exclamation, Buttons::Ok);
    return false;
  }
  for (int b = 0; b < 3; ++b) {
    gViews.plotStyle.powerBreak[b] = breaks[b];
    WriteSetting(keys::kPlot, keys::kPowerBreak[b], BreakText(breaks[b]).c_str());
  }
  gViews.plotStyle.dotSize = size;
  WriteSettingInt(keys::kPlot, keys::kDotSize, size);
  GetShell().RequestRepaint(View::Plot, Area::PlotMap, true);
  return true;
}

}  // namespace orvane
