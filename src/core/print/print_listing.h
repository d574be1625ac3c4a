#pragma once
// The printed listing: a heading block on the first page, then a line per record, page
// after page, in the formats of section "Print Listing" (set in PrintListBox).

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/display_format.h"
#include "data/survey.h"
#include "print/print_target.h"

namespace orvane {

struct PrintListingOptions : DisplayFormat {
  bool date;   // "Date": the recording and printing times in the heading
  bool files;  // "Files": the data and calibration file names
  bool stats;  // "Stats": the record count
  // Section "Print", "Headings": the file, the column titles and "Page N of M" on every
  // page, on the lines above its first record that stay empty without them.
  bool headings = false;
};

// The six settings, 1 when unset, and the headings, 0 when unset.
PrintListingOptions ReadPrintListingOptions();

// The formats brought to the buttons PrintListBox offers (as for the listing text file).
PrintListingOptions OfferedPrintListingOptions(const PrintListingOptions& held);

// PrintListBox's OK: the seven settings, as the dialog shows them.
void WritePrintListingOptions(const PrintListingOptions& chosen);

// One record's printed line: latitude, longitude and the four readings, each but the last
// followed by a space and a TAB, then the input number when the record has one. For an
// index outside the store the line is "No data": false.
bool PrintListingLine(const Survey& survey, std::span<const CalTable, kCalChannels> cal, int index,
                      const PrintListingOptions& options, std::string& out);

// A time as the printouts show it: "Thu Jan  1 00:00:00 1970".
std::string PrintedTimeText(uint32_t seconds);

// A line of the heading, drawn on the first page with its bottom at its line number times
// the line height.
struct HeadingLine {
  int line;
  TextAlign align;  // the title is centred on the page, the rest start at x = 10
  std::string text;
};

struct ListingHeading {
  std::vector<HeadingLine> lines;
  int firstRecordLine;  // where the first record goes
};

// The heading for the options: the title, the recording and printing times, the data and
// calibration file names and the record count, as chosen.
ListingHeading BuildListingHeading(const Survey& survey, const PrintListingOptions& options, uint32_t now);

// Lines 0 to 2 of a page stay empty: every page's first record is on line 3.
constexpr int kFirstPageLine = 3;

// Lines per page for a line height and a printable height (printer units): the height
// divided by the line height, less one.
int64_t ListingLinesPerPage(int64_t lineHeight, int64_t pageHeight);

// Where each record's line goes: on line n of a page, the page ending after line L.
class ListingPager {
 public:
  ListingPager(int linesPerPage, int firstLine) : linesPerPage_(linesPerPage), line_(firstLine) {}

  struct Place {
    bool newPage;  // a page starts before the line
    int line;
    bool endPage;  // the page ends after it
  };
  Place Next();

  int Page() const { return page_; }  // the page the next line goes on
  bool PageOpen() const { return pageOpen_; }

 private:
  int linesPerPage_;
  int line_;
  int page_ = 1;
  bool pageOpen_ = true;  // the first page is started before the heading
};

// How many pages count records take, linesPerPage lines a page from firstLine on the first.
int ListingPageCount(int count, int linesPerPage, int firstLine);

// The heading every page carries with the headings on: the file, "Page N of M" at the right
// edge, and the column titles (the channels' names), TAB-separated, each to go over its
// column of the first record's line.
struct PageHeading {
  std::string file;
  std::string page;
  std::string columns;
  std::string alignWith;
};
PageHeading BuildPageHeading(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                             const PrintListingOptions& options, int page, int pages);

// What the printer told of itself, in its own units.
struct ListingPrinterMetrics {
  int64_t lineHeight;  // the font's character height and its leading
  int64_t pageWidth;   // printable width
  int64_t pageHeight;  // printable height
};

// Prints the whole store on the target with the options. A font or page too small for a
// line is refused with its message before anything is printed. True when printed to the
// end; false when refused, when the document could not start or when the user cancelled.
bool PrintListing(const Survey& survey, std::span<const CalTable, kCalChannels> cal, PrintTarget& target,
                  const ListingPrinterMetrics& metrics, const PrintListingOptions& options);

}  // namespace orvane
