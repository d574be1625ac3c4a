// The printed plot's settings and the rules of PrintPlotBox: which map and page rectangles
// OK accepts, what it stores and what it refuses.

#include <algorithm>
#include <cstdint>
#include <string>

#include "base/message_text.h"
#include "base/shell.h"
#include "base/typed_text.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "data/value_text.h"
#include "print/lat_long_text.h"
#include "print/print_plot.h"
#include "print/print_texts.h"

namespace orvane {
namespace {

// Settings keys in the same order as mapText and pageText: top-left, then bottom-right.
const char* const kMapKeys[4] = {keys::kTlLat, keys::kTlLong, keys::kBrLat, keys::kBrLong};
const char* const kPageKeys[4] = {keys::kTlX, keys::kTlY, keys::kBrX, keys::kBrY};
// Tenths of a millimetre, giving a 1 mm dot when the setting is absent.
constexpr int kDefaultPrintDotSize = 10;

// Returns false so callers can refuse and return in one statement.
bool Refuse(const char* text) {
  GetShell().ShowMessage(Owner::ActiveDialog, text, Icon::Stop, Buttons::Ok);
  return false;
}

// Keeps a computed edge within the world range before narrowing it to 32 bits: range + 5 becomes
// range.
int32_t Clamp(int64_t value, int32_t range) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, -range, range));
}

int32_t LimitDotSize(const std::string& edit) {
  int64_t value = 0;
  // Text that is not an integer counts as 0, which the clamp raises to 1; 250 becomes 100.
  if (ReadTypedInteger(edit, value) != TypedNumber::Number) value = 0;
  return static_cast<int32_t>(std::clamp<int64_t>(value, kPrintDotSizeMin, kPrintDotSizeMax));
}

// The typed map corners: each a position within its axis's range.
bool TypedMap(const PrintPlotBoxState& box, MapRect& map) {
  int64_t value[4];
  for (int k = 0; k < 4; ++k) {
    if (!ParseLatLongText(box.mapText[k], value[k])) return false;
    // Even indices are latitudes (top, bottom) and odd ones are longitudes (left, right).
    const int64_t range = k % 2 == 0 ? kLatitudeRange : kLongitudeRange;
    if (value[k] < -range || value[k] > range) return false;
  }
  map = {static_cast<int32_t>(value[0]), static_cast<int32_t>(value[1]), static_cast<int32_t>(value[2]),
         static_cast<int32_t>(value[3])};
  // Equal or swapped corners are refused: the top-left must be strictly north and west of the
  // bottom-right.
  return map.left < map.right && map.top > map.bottom;
}

bool TypedPage(const PrintPlotBoxState& box, int64_t mm[4]) {
  for (int k = 0; k < 4; ++k) {
    if (ReadTypedInteger(box.pageText[k], mm[k]) != TypedNumber::Number) return false;
  }
  // Y grows downward, so the top-left must be smaller on both axes; "10 10 10 50" is refused. The
  // fit against the page is checked by the caller.
  return mm[0] < mm[2] && mm[1] < mm[3];
}

std::string PositionText(int32_t value, int axis, const PrintPlotBoxState& box) {
  char text[kValueTextSize];
  return FormatLatLongAs(value, axis, box.latLongFormat, box.signStyle, text, sizeof text);
}

// True when a record lies in the map rectangle, its edges included.
bool AnyRecordInMapArea(const MapRect& map) {
  // Reads the global survey and stops at the first record found inside.
  const RecordStore& s = gSurvey.records;
  for (int i = 0; i < s.count; ++i) {
    if (s.latitude[i] >= map.bottom && s.latitude[i] <= map.top && s.longitude[i] >= map.left &&
        s.longitude[i] <= map.right) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string PrintableAreaText(const PrintablePage& page) {
  return MessageText(text::kPrintableAreaText, page.widthMm, page.heightMm);
}

PrintPlotSettings ReadPrintPlotSettings() {
  PrintPlotSettings settings;
  for (int k = 0; k < 4; ++k) {
    // Each text defaults to "0", and its size is one more than the edit's limit.
    settings.mapText[k] = ReadSettingText(keys::kPlotScale, kMapKeys[k], "0", kMapTextLength + 1);
    settings.pageText[k] = ReadSettingText(keys::kPlotScale, kPageKeys[k], "0", kPageTextLength + 1);
  }
  settings.confirm = ReadSettingInt(keys::kPlotScale, keys::kConfirm, 1) != 0;
  settings.equalScales = ReadSettingInt(keys::kPlotScale, keys::kAspect, 1) != 0;
  settings.dotSize = ReadSettingInt(keys::kPlotScale, keys::kDotSize, kDefaultPrintDotSize);
  settings.titleBlock = ReadSettingInt(keys::kPrint, keys::kTitleBlock, 0) != 0;
  return settings;
}

int32_t StepPrintDotSize(const std::string& edit, bool up) {
  int64_t value = 0;
  if (ReadTypedInteger(edit, value) != TypedNumber::Number) value = 0;
  // Steps only inside 1..100 but does not pull an outside value in: 150 up stays 150, 150 down
  // gives 149, and 0 down stays 0.
  if (up && value < kPrintDotSizeMax) ++value;
  if (!up && value > kPrintDotSizeMin) --value;
  // Clamped only to fit 32 bits, so a typed 5000000000 gives INT32_MAX.
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

bool ValidatePlotAreas(const PrintPlotBoxState& box, const PrintablePage& page,
                       const DisplayedPlotArea* displayed, PrintPlotPlan& plan) {
  // The whole printable area is the default: 0 0 W H in millimetres for the question, and in
  // tenths for the plan.
  int64_t pageMm[4] = {0, 0, page.widthMm, page.heightMm};
  plan.page = {0, 0, int64_t{page.widthMm} * 10, int64_t{page.heightMm} * 10};
  switch (box.area) {
    case PlotAreaChoice::Displayed: {
      if (!displayed) return Refuse(text::kPlotNotDisplayed);
      // The plot area's size, in 64 bits: at the whole-world scale it spans billions.
      const int64_t halfWidth = int64_t{displayed->width} * displayed->scale / 2;
      const int64_t halfHeight = int64_t{displayed->height} * displayed->scale / 2;
      // Each edge is the centre plus or minus half the size, clamped to the world range. A width
      // of 800 at scale 1000 about longitude 0 gives left -400000 and right 400000.
      plan.map = {Clamp(displayed->centreLatitude + halfHeight, kLatitudeRange),
                  Clamp(displayed->centreLongitude - halfWidth, kLongitudeRange),
                  Clamp(displayed->centreLatitude - halfHeight, kLatitudeRange),
                  Clamp(displayed->centreLongitude + halfWidth, kLongitudeRange)};
      break;
    }
    case PlotAreaChoice::Specified: {
      // Both the map texts and the page texts must parse, and either failure gives the same
      // message.
      if (!TypedMap(box, plan.map) || !TypedPage(box, pageMm)) return Refuse(text::kCoordinatesInvalid);
      // Millimetres from the printable area's corner, held against the very numbers the
      // dialog shows ("Printable area: W x H mm"), so that 0 0 W H always fits.
      if (pageMm[0] < 0 || pageMm[1] < 0 || pageMm[2] > page.widthMm || pageMm[3] > page.heightMm) {
        return Refuse(text::kAreaDoesNotFit);
      }
      // Millimetres are stored as tenths: 20 mm becomes 200.
      plan.page = {pageMm[0] * 10, pageMm[1] * 10, pageMm[2] * 10, pageMm[3] * 10};
      break;
    }
    case PlotAreaChoice::Entire: {
      const RecordStore& s = gSurvey.records;
      if (s.count < 1) return Refuse(text::kNothingToPrint);
      // Gives iterators to the lowest and highest latitude and longitude; the count check above
      // keeps the ranges non-empty.
      const auto [south, north] = std::minmax_element(s.latitude, s.latitude + s.count);
      const auto [west, east] = std::minmax_element(s.longitude, s.longitude + s.count);
      // A survey along one parallel or one meridian is a line worth printing; only records
      // all at one place have no area.
      if (*south == *north && *west == *east) return Refuse(text::kNothingToPrint);
      // The records' bounding box, in the order top, left, bottom, right.
      plan.map = {Clamp(*north, kLatitudeRange), Clamp(*west, kLongitudeRange), Clamp(*south, kLatitudeRange),
                  Clamp(*east, kLongitudeRange)};
      break;
    }
  }
  // Without confirm, the validated areas stand; with it, the user's answer decides.
  if (!box.confirm) return true;
  const std::string question =
      MessageText(text::kConfirmAreas, PositionText(plan.map.top, kAxisLatitude, box).c_str(),
                  PositionText(plan.map.left, kAxisLongitude, box).c_str(),
                  PositionText(plan.map.bottom, kAxisLatitude, box).c_str(),
                  PositionText(plan.map.right, kAxisLongitude, box).c_str(), static_cast<int>(pageMm[0]),
                  static_cast<int>(pageMm[1]), static_cast<int>(pageMm[2]), static_cast<int>(pageMm[3]));
  return GetShell().ShowMessage(Owner::ActiveDialog, question, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

bool PrintPlotBoxOk(const PrintPlotBoxState& box, const PrintablePage& page,
                    const DisplayedPlotArea* displayed, PrintPlotPlan& plan) {
  // A refusal or a No here ends OK before any setting is written.
  if (!ValidatePlotAreas(box, page, displayed, plan)) return false;
  // Only a typed area's texts are saved, cut to the settings' lengths. They are written before the
  // check below, so they are kept even when that check refuses.
  if (box.area == PlotAreaChoice::Specified) {
    for (int k = 0; k < 4; ++k) {
      WriteSetting(keys::kPlotScale, kMapKeys[k], CutText(box.mapText[k], kMapTextLength + 1).c_str());
      WriteSetting(keys::kPlotScale, kPageKeys[k], CutText(box.pageText[k], kPageTextLength + 1).c_str());
    }
  }
  // Edges count as inside, so one record on the border is enough to print.
  if (!AnyRecordInMapArea(plan.map)) return Refuse(text::kNothingToPrint);
  // Centring is off only for a typed area, whose page rectangle the user placed.
  plan.centre = box.area != PlotAreaChoice::Specified;
  plan.equalScales = box.equalScales;
  // The clamped dot size, not the typed text, is what the plan uses and the settings keep.
  plan.dotSize = LimitDotSize(box.dotSize);
  WriteSettingInt(keys::kPlotScale, keys::kDotSize, plan.dotSize);
  WriteSetting(keys::kPlotScale, keys::kAspect, box.equalScales ? "1" : "0");
  WriteSetting(keys::kPlotScale, keys::kConfirm, box.confirm ? "1" : "0");
  plan.titleBlock = box.titleBlock;
  WriteSetting(keys::kPrint, keys::kTitleBlock, box.titleBlock ? "1" : "0");
  return true;
}

}  // namespace orvane
