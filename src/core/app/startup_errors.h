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

// Start-up cannot go on: the box with the code's text, owned by nothing, then the port
// closed (the frame's initialisation may have opened it while the box showed) before
// anything it reports to goes.
void ReportStartupFailure(int code);

}  // namespace orvane
