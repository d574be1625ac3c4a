#pragma once
// The channel figures of ComputeSurveyStatistics as the Statistics box and "orvane-dat info
// --stats" show them, and as the JSON object of "orvane-dat info --json". Channel names go
// through AppendUtf8, the conversion every window, print-out and export uses.

#include <string>

#include "exports/survey_statistics.h"

namespace orvane {

// One block a channel: "Ch1" to "Ch4" and its name, then a line a figure, then the share of each colour band,
// named as the Plot's legend names it. Figures of a channel without finite values are "-".
std::string StatisticsText(const Survey& survey, const SurveyStatistics& statistics,
                           const float powerBreak[3]);

// One line: {"file", "records", "powerBreaks", "channels": [{"channel", "name", "count",
// "notFinite", "minimum", "maximum", "mean", "median", "percentile10", "percentile90",
// "bands": [{"colour", "records", "share"}]}]}. A figure that does not exist is null.
std::string StatisticsJson(const Survey& survey, const std::string& file, const SurveyStatistics& statistics,
                           const float powerBreak[3]);

// Record > Statistics: the status line, then a box with ListingStatisticsText's lines and
// the channel figures after them.
void ShowStatisticsBox();

}  // namespace orvane
