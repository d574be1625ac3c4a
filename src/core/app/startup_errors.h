#pragma once
// Start-up failures: each has its code, shown in one message box before the program ends.

#include <string>

namespace orvane {

constexpr int kErrorListingNotCreated = 7;
constexpr int kErrorPlotNotCreated = 8;
constexpr int kErrorChartNotCreated = 9;
constexpr int kErrorTagsNotCreated = 10;

// "An error has occured\ninitalising application\n[Code n]"
std::string StartupErrorText(int code);

}  // namespace orvane
