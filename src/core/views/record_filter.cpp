/*
 * Turns the filter dialog's text fields into FilterConditions, checking every field of each
 * condition that is on, then removes the matching records from gSurvey.records and trims the tags.
 * ApplyRecordFilter runs ReadFilterForm and FilterRecords under a busy guard, or shows the refusal
 * that ReadFilterForm wrote. A record matches when any one condition that is on holds for it. The
 * conditions are tested in the order GPS, latitude, longitude, reading, and the first that holds
 * ends the test.
 */
#include "views/record_filter.h"

#include <cmath>

#include "base/busy.h"
#include "base/shell.h"
#include "base/typed_text.h"
#include "data/calibration.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "views/filter_texts.h"

namespace orvane {
namespace {

// 90 degrees in milliseconds of arc: 90 × 3,600,000 = 324,000,000, which fits in int32.
constexpr int64_t kMaxLatitude = 90LL * 3'600'000;
constexpr int64_t kMaxLongitude = 180LL * 3'600'000;

template <typename T>
bool Beyond(FilterDirection direction, T value, T limit) {
  // Comparisons are strict, so a value equal to the limit never matches.
  return direction == FilterDirection::Greater ? value > limit : value < limit;
}

// List place 1 means "less than"; 0 and any other place mean "greater than".
FilterDirection Direction(int place) { return place == 1 ? FilterDirection::Less : FilterDirection::Greater; }

bool ReadLimit(const std::string& text, int64_t range, int32_t& limit) {
  int64_t value = 0;
  // Checked in 64 bits before narrowing: for latitude, 324000001 is refused and -324000000 is
  // accepted.
  if (ReadTypedInteger(text, value) != TypedNumber::Number || value < -range || value > range) return false;
  limit = static_cast<int32_t>(value);
  return true;
}

// Raw readings are whole numbers 0..255: a threshold outside them, or with a fraction,
// would be brought into range by a rule the user cannot see.
bool ReadThreshold(const std::string& text, bool raw, float& threshold, std::string& refusal) {
  if (raw) {
    int64_t value = 0;
    if (ReadTypedInteger(text, value) != TypedNumber::Number || value < 0 || value > 255) {
      refusal = text::kInvalidRawThreshold;
      return false;
    }
    threshold = static_cast<float>(value);
    return true;
  }
  double value = 0.0;
  // Compared with the single-precision calibrated values, so kept in single precision.
  if (ReadTypedReal(text, value) != TypedNumber::Number || !std::isfinite(static_cast<float>(value))) {
    refusal = text::kInvalidThreshold;
    return false;
  }
  threshold = static_cast<float>(value);
  return true;
}

}  // namespace

bool RecordMatchesFilter(const FilterConditions& conditions, int i) {
  const RecordStore& store = gSurvey.records;
  if (conditions.gps) {
    const uint8_t needed = REC_GPS_FIX | REC_DATA_FRESH;
    // Both flags are needed; a record lacking either one matches and is removed.
    if ((store.flags[i] & needed) != needed) return true;
  }
  if (conditions.latitude &&
      Beyond(conditions.latitudeDirection, store.latitude[i], conditions.latitudeLimit)) {
    return true;
  }
  if (conditions.longitude &&
      Beyond(conditions.longitudeDirection, store.longitude[i], conditions.longitudeLimit)) {
    return true;
  }
  // A channel outside 0..kChannels-1 skips the reading test; ReadFilterForm already brings the
  // channel into range.
  if (!conditions.reading || conditions.channel < 0 || conditions.channel >= kChannels) return false;
  const uint8_t raw = store.reading[conditions.channel][i];
  const float value =
      conditions.units == FilterUnits::Raw ? static_cast<float>(raw) : gCal[conditions.channel].lookup[raw];
  return Beyond(conditions.readingDirection, value, conditions.threshold);
}

int FilterRecords(const FilterConditions& conditions) {
  const int before = gSurvey.records.count;
  // The predicate keeps the records that match no condition, and the result is taken as the kept
  // count: 100 records with 30 matching give kept 70 and return 30.
  const int kept = CompactRecords([&conditions](int i) { return !RecordMatchesFilter(conditions, i); });
  // Every tag names a kept record; when nothing is kept, no tag is left.
  DropTagsPastRecords();
  return before - kept;
}

bool ReadFilterForm(const FilterForm& form, FilterConditions& conditions, std::string& refusal) {
  // Starts from the defaults, so nothing from a previous call carries over.
  conditions = FilterConditions{};
  if (!form.gps && !form.latitude && !form.longitude && !form.reading) {
    refusal = text::kNothingToDo;
    return false;
  }
  conditions.gps = form.gps;
  conditions.latitude = form.latitude;
  conditions.latitudeDirection = Direction(form.latitudeDirection);
  if (form.latitude && !ReadLimit(form.latitudeLimit, kMaxLatitude, conditions.latitudeLimit)) {
    refusal = text::kInvalidLatitudeLimit;
    return false;
  }
  conditions.longitude = form.longitude;
  conditions.longitudeDirection = Direction(form.longitudeDirection);
  if (form.longitude && !ReadLimit(form.longitudeLimit, kMaxLongitude, conditions.longitudeLimit)) {
    refusal = text::kInvalidLongitudeLimit;
    return false;
  }
  conditions.reading = form.reading;
  // A list place out of range falls back to channel 0.
  conditions.channel = form.channel >= 0 && form.channel < kChannels ? form.channel : 0;
  conditions.readingDirection = Direction(form.readingDirection);
  conditions.units = form.raw ? FilterUnits::Raw : FilterUnits::Calibrated;
  // ReadThreshold writes its own refusal text.
  if (form.reading && !ReadThreshold(form.threshold, form.raw, conditions.threshold, refusal)) return false;
  return true;
}

bool ApplyRecordFilter(const FilterForm& form) {
  FilterConditions conditions;
  std::string refusal;
  {
    BusyGuard busy;
    if (ReadFilterForm(form, conditions, refusal)) {
      // The removed count is not used; true is returned even when nothing matched.
      FilterRecords(conditions);
      return true;
    }
  }
  // Shown after the busy guard has ended.
  GetShell().ShowMessage(Owner::ActiveDialog, refusal, Icon::Stop, Buttons::Ok);
  return false;
}

}  // namespace orvane
