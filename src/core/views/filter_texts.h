#pragma once
// The record filter's dialog "FilterBox": control ids and texts. The words are the
// program's own; users and their written procedures quote them.

namespace orvane {

constexpr int kFilterGps = 1197;
constexpr int kFilterLatitude = 1198;
constexpr int kFilterLatitudeDirection = 1199;
constexpr int kFilterLatitudeLimit = 1200;
constexpr int kFilterLongitude = 1201;
constexpr int kFilterLongitudeDirection = 1202;
constexpr int kFilterLongitudeLimit = 1203;
constexpr int kFilterReading = 1204;
constexpr int kFilterChannel = 1205;
constexpr int kFilterReadingDirection = 1206;
constexpr int kFilterThreshold = 1207;
constexpr int kFilterCalibratedUnits = 1208;
constexpr int kFilterRawUnits = 1100;

constexpr int kFilterEditLength = 20;  // characters each limit and the threshold take

}  // namespace orvane

namespace orvane::text {

constexpr const char* kFilterTitle = "Filter Records";
constexpr const char* kFilterOnPosition = "Filter on Position";
constexpr const char* kFilterGpsLabel = "Remove readings where GPS was not tracking";
constexpr const char* kFilterLatitudeLabel = "Filter on Latitude";
constexpr const char* kFilterLongitudeLabel = "Filter on Longitude";
constexpr const char* kFilterMsec = "mSec";
constexpr const char* kFilterOnReading = "Filter on Reading";
constexpr const char* kFilterChannelLabel = "Filter on channel";
constexpr const char* kFilterAllReadings = "all readings";
constexpr const char* kFilterCalibratedLabel = "Calibrated units";
constexpr const char* kFilterRawLabel = "Raw units";
constexpr const char* kFilterDirections[2] = {"greater than", "less than"};
constexpr const char* kFilterChannels[4] = {"1", "2", "3", "4"};
constexpr const char* kFilterDefaultNumber = "0";

constexpr const char* kNothingToDo = "Nothing to do";
// A limit or threshold that is not a number is refused: read as 0 it would remove half
// the survey.
constexpr const char* kInvalidLatitudeLimit =
    "Invalid latitude limit\n(whole mSec, Range -324000000 - 324000000)";
constexpr const char* kInvalidLongitudeLimit =
    "Invalid longitude limit\n(whole mSec, Range -648000000 - 648000000)";
constexpr const char* kInvalidThreshold = "Invalid threshold\n(a number)";
constexpr const char* kInvalidRawThreshold = "Invalid raw threshold\n(whole number, Range 0 - 255)";

}  // namespace orvane::text
