/*
 * Holds the dialog control ids and the fixed strings used in printing: the two print dialogs, the
 * progress box, page headings, the plot's title block and the error messages. The ctl ids belong
 * to the dialog templates whose names text holds in kPrintListTemplate, kAbortTemplate and
 * kPrintPlotTemplate. The format strings carry printf conversions, so each caller must pass
 * arguments of matching count and type.
 */
#pragma once
// Texts, templates and control ids of the printed listing and the printed plot. The words
// are the program's own, spelling included.

namespace orvane {

namespace ctl {

// PrintListBox and PrintPlotBox: the printer and its Select button.
constexpr int kPrinterText = 1115;
// Both print dialogs use these two ids, so a change to either must be made in both templates.
constexpr int kPrinterSelect = 1116;

// PrintListBox: the heading check boxes.
constexpr int kDateCheck = 1117;
constexpr int kFilesCheck = 1118;
constexpr int kStatsCheck = 1119;
// The headings check box is 1122, after the AbortBox ids 1120 and 1121, not next to the other
// three header check boxes.
constexpr int kHeadingsCheck = 1122;

// AbortBox
constexpr int kAbortStatus = 1120;
constexpr int kAbortPage = 1121;
// Unlike the other ids, which are all in the 11xx range, the cancel id is 2.
constexpr int kAbortCancel = 2;

// PrintPlotBox
constexpr int kPrintableArea = 1154;
constexpr int kFitEntireArea = 1155;
constexpr int kFitDisplayedArea = 1156;
constexpr int kSpecifyArea = 1157;
// In each corner, the longitude id is one below its latitude id, and each X id is one below its Y
// id. Together the eight ids run from 1158 to 1165.
constexpr int kTopLeftLatitude = 1159;
constexpr int kTopLeftLongitude = 1158;
constexpr int kBottomRightLatitude = 1161;
constexpr int kBottomRightLongitude = 1160;
constexpr int kTopLeftX = 1163;
constexpr int kTopLeftY = 1162;
constexpr int kBottomRightX = 1165;
constexpr int kBottomRightY = 1164;
constexpr int kConfirmCheck = 1166;
constexpr int kAspectCheck = 1167;
// These dot size ids have the same numbers as kColoursDotSizeEdit and kColoursDotSizeSpin in
// ColoursBox.
constexpr int kDotSizeEdit = 1113;
constexpr int kDotSizeSpin = 1108;
constexpr int kTitleBlockCheck = 1168;

}  // namespace ctl

namespace text {

// Takes two strings, in this order.
constexpr const char* kPrinterOn = "%s on %s";
constexpr const char* kPdfFile = "PDF file";  // the printer, when a PDF file stands in for one
constexpr const char* kPrinterGroup = "Printer";
constexpr const char* kPrinterSelectButton = "Select";
constexpr const char* kNoPrinter = "Sorry, could not retrieve default printer information";
constexpr const char* kPrinterDetailsError = "An error occured retrieving printer details";
constexpr const char* kInitialising = "Initalising...";
constexpr const char* kStarting = "Starting...";
// The width of 3 right-aligns the number, so 7 gives "  7% done" and 100 gives "100% done". The %%
// prints a single percent sign.
constexpr const char* kPercentDone = "%3d%% done";
constexpr const char* kAborting = "Aborting...";
constexpr const char* kCompleting = "Completing...";
constexpr const char* kInitialiseError = "Error initalising print";
constexpr const char* kDrawError = "Error drawing page";
constexpr const char* kCompleteError = "Error completing print";

// The printed listing
constexpr const char* kPrintListTemplate = "PrintListBox";
constexpr const char* kPrintListTitle = "ORVANE - Print Listing";
constexpr const char* kHeaderGroup = "Header";
constexpr const char* kDateLabel = "Date";
constexpr const char* kFilesLabel = "Files";
constexpr const char* kStatsLabel = "Stats";
constexpr const char* kListingDocument = "ORVANE - Listing";
constexpr const char* kFontInvalid = "Printer default font is invalid";
// The embedded newline splits the message over two lines.
constexpr const char* kLessThanOneLine = "Printer reports that it has\nless than one line per page";
constexpr const char* kListingTitle = "ORVANE Listing";
constexpr const char* kRecordingStarted = "Recording started: ";
constexpr const char* kPrinted = "Printed: ";
constexpr const char* kDataFileName = "Data filename: %s";
constexpr const char* kNoDataFileName = "No data filename";
// Indexed from 0, so element 2 names Ch3. Each entry takes one string.
constexpr const char* kCalFileName[4] = {"Ch1 cal. filename: %s", "Ch2 cal. filename: %s",
                                         "Ch3 cal. filename: %s", "Ch4 cal. filename: %s"};
// The count must be passed as a long to match %ld.
constexpr const char* kRecordsTaken = "Records taken: %ld";
constexpr const char* kNoData = "No data";
constexpr const char* kHeadingsLabel = "Headings";
// Takes the page number, then the page count; 2 and 5 give "Page 2 of 5".
constexpr const char* kPageOf = "Page %d of %d";
constexpr const char* kLatitudeColumn = "Latitude";
constexpr const char* kLongitudeColumn = "Longitude";

// The progress box
constexpr const char* kAbortTemplate = "AbortBox";
constexpr const char* kAbortTitle = "ORVANE - Printing";
constexpr const char* kPageLabel = "Page:";
constexpr const char* kStatusLabel = "Status:";

// The printed plot
constexpr const char* kPrintPlotTemplate = "PrintPlotBox";
constexpr const char* kPrintPlotTitle = "ORVANE - Print Plot";
constexpr const char* kPlotDocument = "ORVANE - Plot";
// Takes two ints, in whole millimetres.
constexpr const char* kPrintableAreaText = "Printable area: %d x %d mm";
constexpr const char* kFitEntireLabel = "Fit entire area to page";
constexpr const char* kFitDisplayedLabel = "Fit displayed area to page";
constexpr const char* kSpecifyLabel = "Specify area";
constexpr const char* kDefineAreaGroup = "Define area";
constexpr const char* kTopLeftLabel = "Top left";
constexpr const char* kBottomRightLabel = "Bottom right";
constexpr const char* kLatitudeHeading = "Lat";
constexpr const char* kLongitudeHeading = "Long";
constexpr const char* kPageXHeading = "Page X (mm)";
constexpr const char* kPageYHeading = "Page Y (mm)";
constexpr const char* kConfirmLabel = "Confirm values";
constexpr const char* kAspectLabel = "Maintain aspect ratio of 1:1";
constexpr const char* kDotSizeLabel = "Dot size";
constexpr const char* kDotSizeUnit = "1/10 mm";
constexpr const char* kTitleBlockLabel = "Title block";
constexpr const char* kFirstRecord = "First record: %s";
constexpr const char* kLastRecord = "Last record: %s";
constexpr const char* kShownChannel = "Channel %d: %s";
// Both denominators must be passed as long long, the east-west one first.
constexpr const char* kPrintedScale = "Scale 1:%lld east-west, 1:%lld north-south";
constexpr const char* kTopLeftCorner = "Top left: %s, %s";
constexpr const char* kBottomRightCorner = "Bottom right: %s, %s";
// Takes a long long number of metres; 500 gives "500 m".
constexpr const char* kScaleBarMetres = "%lld m";
constexpr const char* kNorth = "N";
constexpr const char* kNothingToPrint = "There is nothing to print";
constexpr const char* kPlotNotDisplayed = "Plot window is not currently displayed";
constexpr const char* kCoordinatesInvalid = "Co-ordinates are invalid";
constexpr const char* kAreaDoesNotFit = "The defined print area does not fit on the page";
// Takes four strings for the two map-area lines, then four ints for the two page-area lines, two
// values per line.
constexpr const char* kConfirmAreas =
    "Map area:\n\t%s, %s\n\t%s, %s\nPage area:\n\t%d x %d mm\n\t%d x %d mm\n\nIs this correct?";

}  // namespace text

}  // namespace orvane
