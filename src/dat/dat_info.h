#pragma once
// The text orvane-dat info prints for the survey just read.

#include <string>

namespace orvane::dat {

// version: 0 for 1.0 up to 4 for 1.4.
std::string SurveyInfoText(const std::string& path, int version);

}  // namespace orvane::dat
