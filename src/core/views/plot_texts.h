#pragma once
// Texts of the Plot window, its colours dialog and the Chart window.

namespace orvane::text {

constexpr const char* kPlotTitle = "Plot";
constexpr const char* kNoData = "- No Data -";
constexpr const char* kDisplaySuspended = "- Display Suspended While Recording -";
constexpr const char* kPlotSuspendedStatus = "Plot window display suspended by program";
constexpr const char* kPlotZoomIn = "Plot zoom in";
constexpr const char* kPlotZoomOut = "Plot zoom out";
constexpr const char* kPlotAutoZoom = "Plot auto zoom";
constexpr const char* kAutoZoomAreaInvalid = "Can not auto zoom as the screen plot area size is invalid";
constexpr const char* kPlotPopUpMenu = "Plot pop up menu";
constexpr const char* kSetPlotColours = "Set plot colours";
constexpr const char* kPointerSeparator = ",  ";

// The colour legend: the channel the dots show, and what each colour stands for.
constexpr const char* kLegendAllChannels = "All channels";
constexpr const char* kLegendBestChannel = "Best channel";
constexpr const char* kLegendAbove = "above %s";
constexpr const char* kLegendBetween = "%s to %s";
constexpr const char* kLegendBelow = "%s or below";
constexpr const char* kLegendShown = "Plot legend shown";
constexpr const char* kLegendHidden = "Plot legend hidden";

constexpr const char* kColoursBoxTitle = "ORVANE - Plot colours/size";
constexpr const char* kNumberSequenceError = "Error in number sequance";
constexpr const char* kInvalidDotSize = "Invalid dot size\n(Range 1 - 50)";

constexpr const char* kChartTitle = "Chart";
constexpr const char* kChartReading = "Reading";
constexpr const char* kChartHits = "Hits";
constexpr const char* kChartWidestNumber = "18888";  // measures the room for the hit axis labels

}  // namespace orvane::text
