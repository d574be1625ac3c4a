#pragma once
// The record filter: removes from the store, in one pass, every record that matches any
// chosen condition (no GPS tracking, a position beyond a limit, a reading beyond a
// threshold), with the text tags kept in step. The dialog "FilterBox" hands over what its
// controls hold; nothing is kept between runs.

#include <cstdint>
#include <string>

namespace orvane {

enum class FilterDirection { Greater = 1, Less = 2 };  // the choice's place in its list, plus one
enum class FilterUnits { Calibrated, Raw };

struct FilterConditions {
  bool gps = false;  // remove records without a position fix or without fresh readings
  bool latitude = false;
  FilterDirection latitudeDirection = FilterDirection::Greater;
  int32_t latitudeLimit = 0;  // milliseconds of arc
  bool longitude = false;
  FilterDirection longitudeDirection = FilterDirection::Greater;
  int32_t longitudeLimit = 0;
  bool reading = false;
  int channel = 0;  // 0-based
  FilterDirection readingDirection = FilterDirection::Greater;
  float threshold = 0.0f;  // raw units: a whole number 0..255
  FilterUnits units = FilterUnits::Calibrated;
};

// True when record i matches a condition that is on.
bool RecordMatchesFilter(const FilterConditions& conditions, int i);

// Removes every matching record, keeping the others in order, and renumbers the tags
// for each one removed. Returns the number of records removed.
int FilterRecords(const FilterConditions& conditions);

// What the dialog's controls hold when OK is pressed; the defaults are those it opens with.
struct FilterForm {
  bool gps = false;
  bool latitude = false;
  int latitudeDirection = 0;  // place in the list: 0 "greater than", 1 "less than"
  std::string latitudeLimit = "0";
  bool longitude = false;
  int longitudeDirection = 0;
  std::string longitudeLimit = "0";
  bool reading = false;
  int channel = 0;  // place in the list "1".."4"
  int readingDirection = 0;
  std::string threshold = "0";
  bool raw = false;  // "Raw units" rather than "Calibrated units"
};

// Reads the form. False, with the message for the user in refusal, when no condition is on
// or a field of a condition that is on does not hold a number in its range.
bool ReadFilterForm(const FilterForm& form, FilterConditions& conditions, std::string& refusal);

// OK: filters the store and returns true (also when nothing matched), or shows why not in
// a box owned by the dialog and returns false, the dialog staying open.
bool ApplyRecordFilter(const FilterForm& form);

}  // namespace orvane
