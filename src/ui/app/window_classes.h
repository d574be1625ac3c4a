#pragma once
// The program's window classes as the window system knows them: object names, icons and
// the fixed sizes and colours of the frame and the sign-on picture.

#include <QColor>
#include <QSize>

namespace orvane::ui {

constexpr const char* kFrameClass = "Orvane_Frame";
constexpr const char* kListingClass = "Orvane_Listing";
constexpr const char* kPlotClass = "Orvane_Plot";
constexpr const char* kChartClass = "Orvane_Chart";
constexpr const char* kTagsClass = "Orvane_Tags";

// Icons 20 (frame) and 150..153 (Listing, Plot, Chart, Text Tags).
constexpr const char* kFrameIcon = ":/icons/frame.png";
constexpr const char* kListingIcon = ":/icons/listing.png";
constexpr const char* kPlotIcon = ":/icons/plot.png";
constexpr const char* kChartIcon = ":/icons/chart.png";
constexpr const char* kTagsIcon = ":/icons/tags.png";

constexpr const char* kSignOnPicture = ":/signon.png";
constexpr QSize kSignOnSize{240, 190};
constexpr int kSignOnMilliseconds = 4000;

constexpr QColor kFrameBackground{192, 192, 192};

constexpr int kFrameTimerMilliseconds = 1000;

}  // namespace orvane::ui
