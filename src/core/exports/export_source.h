#pragma once
// The survey as every export reads it: the same columns, in the same order, under the
// same names, so a GIS user finds a value under one name whatever the format.

#include <span>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/survey.h"

namespace orvane {

// Column names, in the order GeoJSON properties and CSV columns follow. CSV puts
// "latitude" and "longitude" after "time"; the other formats carry the position in their
// geometry.
namespace column {
constexpr const char* kRecord = "record";  // the number the Listing shows: index + 1
constexpr const char* kTime = "time";      // ISO 8601 UTC; absent when the record has none
constexpr const char* kLatitude = "latitude";
constexpr const char* kLongitude = "longitude";
constexpr const char* kRaw[kChannels] = {"ch1_raw", "ch2_raw", "ch3_raw", "ch4_raw"};
constexpr const char* kValue[kChannels] = {"ch1_value", "ch2_value", "ch3_value", "ch4_value"};
constexpr const char* kName[kChannels] = {"ch1_name", "ch2_name", "ch3_name", "ch4_name"};
constexpr const char* kFix = "fix";
constexpr const char* kDiff = "diff";
constexpr const char* kFresh = "fresh";
constexpr const char* kInput = "input";  // absent when the record names no input
constexpr const char* kTags = "tags";
}  // namespace column

// What an export takes from the survey once, before it walks the records. Records whose
// position is impossible (ImpossiblePosition) are left out with their tags: no map or GIS
// tool can place them, and GeoJSON and GPX forbid them.
struct ExportSource {
  std::string channelName[kChannels];  // UTF-8
  std::vector<std::string> tagText;    // UTF-8, in the order of the tag table
  std::vector<int> tagOrder;           // tags of exported records, sorted by record, table order within one
  std::vector<int> records;            // the records exported, in store order
  int leftOut = 0;                     // records left out
};

void PrepareExportSource(const Survey& survey, ExportSource& source);

// Hands out the tags of each record in turn; records are asked for in rising order.
class TagWalk {
 public:
  TagWalk(const Survey& survey, const ExportSource& source) : survey_(survey), source_(source) {}
  std::span<const int> TagsOf(int record);

 private:
  const Survey& survey_;
  const ExportSource& source_;
  std::size_t at_ = 0;
};

// The calibrated value of a record's reading on a channel.
inline float CalibratedValue(const Survey& survey, std::span<const CalTable, kCalChannels> cal, int channel,
                             int record) {
  return cal[channel].lookup[survey.records.reading[channel][record]];
}

// The record's flags as the exports name them.
inline bool HasFix(const Survey& survey, int record) { return survey.records.flags[record] & REC_GPS_FIX; }
inline bool HasDiff(const Survey& survey, int record) { return survey.records.flags[record] & REC_GPS_DIFF; }
inline bool HasFresh(const Survey& survey, int record) {
  return survey.records.flags[record] & REC_DATA_FRESH;
}
inline bool HasInput(const Survey& survey, int record) {
  return survey.records.flags[record] & REC_INPUT_NUMBER;
}

}  // namespace orvane
