#pragma once
// Sections and keys of ORVANE.ini. The spellings are the file's own and must not change:
// files written by earlier versions of the program use them.

namespace orvane::keys {

constexpr int kUseDefault = -2147483647 - 1;  // "no saved placement"

// Placement keys shared by the frame and the child windows.
constexpr const char* kOriginX = "Origin X";
constexpr const char* kOriginY = "Origin Y";
constexpr const char* kWidth = "Width";
constexpr const char* kHeight = "Height";
constexpr const char* kFontName = "FontName";
constexpr const char* kFontSize = "FontSize";
constexpr const char* kChannel = "Channel";
constexpr const char* kLatLong = "Lat/Long";
constexpr const char* kSign = "Sign";
constexpr const char* kDecimalPlaces = "Decimal places";
constexpr const char* kBaudRate = "Baud Rate";

constexpr const char* kMainWindow = "Main window";
constexpr const char* kMaximised = "Maximised";
constexpr const char* kShowListing = "Show listing";
constexpr const char* kShowPlot = "Show plot";
constexpr const char* kShowChart = "Show chart";
constexpr const char* kShowTags = "Show tags";

constexpr const char* kSetup = "Setup";
constexpr const char* kStatus = "Status";

constexpr const char* kGeneral = "General";
constexpr const char* kRecordIntervalSeconds = "Record Interval Seconds";
constexpr const char* kRecordIntervalMeters = "Record Interval Meters";
constexpr const char* kRecordIntervalInMeters = "Record Interval in Meters";
constexpr const char* kAutosaveEnable = "Autosave Enable";
constexpr const char* kAutosaveInterval = "Autosave Interval";
constexpr const char* kAveraging = "Averaging";
constexpr const char* kEarthRadius = "Earth Radius (km)";
constexpr const char* kMaxPlotTime = "Max plot time";
constexpr const char* kShowPath = "Show Path";
constexpr const char* kPlotCurrentPosition = "Plot Current Position";
constexpr const char* kLoadStoredData = "Load stored data";
constexpr const char* kCheckStoredData = "Check stored data";

constexpr const char* kListing = "Listing";
constexpr const char* kPlot = "Plot";
constexpr const char* kChart = "Chart";
constexpr const char* kTextTags = "Text Tags";
constexpr const char* kPowerBreak[3] = {"Power break 1", "Power break 2", "Power break 3"};
constexpr const char* kDotSize = "Dot size";

constexpr const char* kCalibration = "Calibration";
constexpr const char* kChannelFileName[4] = {"Ch1 filename", "Ch2 filename", "Ch3 filename", "Ch4 filename"};

constexpr const char* kVsx3300 = "VSX3300";
constexpr const char* kEnableVsxMode = "Enable VSX3300 mode";
constexpr const char* kInitialChannel = "Inital channel";
constexpr const char* kNumberOfChannels = "Number of channels";
constexpr const char* kIncrementChannel = "Incriment channel";
constexpr const char* kInputChannel = "Input channel";

constexpr const char* kAr3000a = "AR3000A";
constexpr const char* kEnableAr3000aMode = "Enable AR3000A mode";
constexpr const char* kArFreq[4] = {"Ch1 Freq", "Ch2 Freq", "Ch3 Freq", "Ch4 Freq"};
constexpr const char* kArMode[4] = {"Ch1 Mode", "Ch2 Mode", "Ch3 Mode", "Ch4 Mode"};
constexpr const char* kArAttOn[4] = {"Ch1 Att on", "Ch2 Att on", "Ch3 Att on", "Ch4 Att on"};

constexpr const char* kGpsDiff = "GPS Diff";
constexpr const char* kEnableGpsDiffMode = "Enable GPS Diff mode";

constexpr const char* kGpsSet = "GPS Set";
constexpr const char* kUtcOffset = "UTC Offset";
constexpr const char* kLatNorthSouth = "Lat N/S";
constexpr const char* kLatDeg = "Lat Deg";
constexpr const char* kLatMin = "Lat Min";
constexpr const char* kLatSec = "Lat Sec";
constexpr const char* kLongEastWest = "Long E/W";
constexpr const char* kLongDeg = "Long Deg";
constexpr const char* kLongMin = "Long Min";
constexpr const char* kLongSec = "Long Sec";

constexpr const char* kPort = "Port";
constexpr const char* kPcPort = "PC Port";
constexpr const char* kDefaultPort = "COM1";
constexpr const char* kReopenWhenBack = "Reopen when back";

constexpr const char* kPlotScale = "Plot scale";
constexpr const char* kTlLat = "TL Lat";
constexpr const char* kTlLong = "TL Long";
constexpr const char* kBrLat = "BR Lat";
constexpr const char* kBrLong = "BR Long";
constexpr const char* kTlX = "TL X";
constexpr const char* kTlY = "TL Y";
constexpr const char* kBrX = "BR X";
constexpr const char* kBrY = "BR Y";
constexpr const char* kConfirm = "Confirm";
constexpr const char* kAspect = "Aspect 1:1";

constexpr const char* kPrintListing = "Print Listing";
constexpr const char* kDate = "Date";
constexpr const char* kStats = "Stats";
constexpr const char* kFiles = "Files";

// "Print": what the printouts carry beyond their dots and lines, off unless turned on.
constexpr const char* kPrint = "Print";
constexpr const char* kTitleBlock = "Title block";
constexpr const char* kHeadings = "Headings";

constexpr const char* kListingFile = "Listing File";
constexpr const char* kSeparator = "Separator";
constexpr const char* kLastFolder = "Last folder";  // the folder the last listing file went to

// "Plot": the colour legend and the background map, off unless the user turns them on.
constexpr const char* kShowLegend = "Show legend";
constexpr const char* kFollow = "Follow";  // the Plot follows the drive while recording, on unless turned off
constexpr const char* kBackgroundMap = "Background map";  // the map file's full path
constexpr const char* kShowBackgroundMap = "Show background map";

// "Export": the choices the export dialog last confirmed.
constexpr const char* kExport = "Export";
constexpr const char* kExportFormat = "Format";           // 1 GeoJSON, 2 KML, 3 GPX, 4 CSV
constexpr const char* kColourChannel = "Colour channel";  // 1..4, or 6 for the best of the four
constexpr const char* kArchiveConnection = "Archive connection";  // the PostGIS archive's, never with a password

}  // namespace orvane::keys
