#pragma once
// Texts of the Listing window: column titles, the footer, status lines, its pop-up menu and
// the statistics box. The words are the program's own, spelling included.

namespace orvane::text {

constexpr const char* kListingTitleIndexTime = "Index - Time";
constexpr const char* kListingTitleLatitude = "Latitude";
constexpr const char* kListingTitleLongitude = "Longitude";
constexpr const char* kNoCurrentData = "- No currently valid data -";
constexpr const char* kUnknownTime = "unknown";
constexpr const char* kTagMark = "*";

// Status lines.
constexpr const char* kListingPopupMenu = "Listing popup menu";
constexpr const char* kDeleteRecordStatus = "Delete record";
constexpr const char* kFilterRecordsStatus = "Filter records";
constexpr const char* kShowListingStats = "Show listing stats";

// The pop-up menu, in order; a null label is a separator.
constexpr const char* kMenuDeleteRecord = "&Delete Record";
constexpr const char* kMenuStartRecord = "&Start Record";
constexpr const char* kMenuStopRecord = "S&top Record";
constexpr const char* kMenuClearRecords = "&Clear Records";
constexpr const char* kMenuFilterRecords = "&Filter Records";
constexpr const char* kMenuShowStatistics = "&Show Statistics";
constexpr const char* kMenuShowLocation = "Show &Location";
constexpr const char* kMenuHideLocation = "&Hide Location";

// The statistics box, line by line.
constexpr const char* kStatsFileName = "Data Filename\t\t%s\n\n";
constexpr const char* kStatsNoFileName = "Data Filename\n\n";
constexpr const char* kStatsStarted = "Recording started\t\t%s\n";  // the time text ends in a line break
constexpr const char* kStatsNotStarted = "Recording started\n\n";
constexpr const char* kStatsMeters = "Recording interval\t\t%d Meters\n\n";
constexpr const char* kStatsSeconds = "Recording interval\t\t%d Sec\n\n";
constexpr const char* kStatsRecords = "Records\t\t\t%d out of %d\n\n";
constexpr const char* kStatsCalFiles[4] = {"Calibration files\tCh1\t%s\n", "\t\tCh2\t%s\n", "\t\tCh3\t%s\n",
                                           "\t\tCh4\t%s\n\n"};
constexpr const char* kStatsTextTags = "Text tags\t\t\t%d\n\n";

}  // namespace orvane::text
