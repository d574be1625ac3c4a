/*
 * Prints every record as a paged text listing on a PrintTarget. PrintListing first refuses printer
 * metrics that cannot hold a line, then starts a PrintJob and draws the first-page heading block.
 * For each record, a ListingPager says which line it goes on and whether a page starts before it
 * or ends after it, and the loop starts and ends pages to match. With headings on, each page also
 * gets the file name, "Page N of M" and the column titles. Cancellation is polled before each
 * record, and Finish is told whether the pager left a page open.
 */
#include "print/print_listing.h"

#include "base/busy.h"
#include "base/clock.h"
#include "base/shell.h"
#include "print/print_job.h"
#include "print/print_texts.h"

namespace orvane {
namespace {

// Left-aligned texts start this far in, and the right-aligned page number ends this far from the
// right edge.
constexpr int64_t kLeftMargin = 10;  // printer units, as every earlier version printed

void Refuse(const char* text) { GetShell().ShowMessage(Owner::Frame, text, Icon::Stop, Buttons::Ok); }

// Lines 1 and 2, which every page leaves empty above its first record (the first page's
// heading block begins below them too).
void DrawPageHeading(const Survey& survey, std::span<const CalTable, kCalChannels> cal, PrintTarget& target,
                     const ListingPrinterMetrics& metrics, const PrintListingOptions& options, int page,
                     int pages) {
  const PageHeading heading = BuildPageHeading(survey, cal, options, page, pages);
  const int64_t h = metrics.lineHeight;
  target.DrawText(kLeftMargin, h, heading.file, TextAlign::Left);
  target.DrawText(metrics.pageWidth - kLeftMargin, h, heading.page, TextAlign::Right);
  target.DrawColumnTitles(kLeftMargin, 2 * h, heading.columns, heading.alignWith);
}

}  // namespace

bool PrintListing(const Survey& survey, std::span<const CalTable, kCalChannels> cal, PrintTarget& target,
                  const ListingPrinterMetrics& metrics, const PrintListingOptions& options) {
  // Lines per page is the height divided by the line height, so a height below 1 is refused before
  // anything reaches the printer.
  if (metrics.lineHeight < 1) {
    Refuse(text::kFontInvalid);
    return false;
  }
  const int64_t linesPerPage = ListingLinesPerPage(metrics.lineHeight, metrics.pageHeight);
  if (linesPerPage < 1) {
    Refuse(text::kLessThanOneLine);
    return false;
  }
  BusyGuard busy;
  PrintJob job(target);
  if (!job.Begin(text::kListingDocument)) return false;

  const int64_t h = metrics.lineHeight;
  const ListingHeading heading = BuildListingHeading(survey, options, CurrentTime());
  for (const HeadingLine& line : heading.lines) {
    // Centred lines are anchored at the middle of the page, and the others at the left margin.
    const int64_t x = line.align == TextAlign::Centre ? metrics.pageWidth / 2 : kLeftMargin;
    target.DrawText(x, line.line * h, line.text, line.align);
  }

  // A page holds more lines than an int counts only on a printer that reports nonsense.
  const int pageLines = linesPerPage > 1'000'000 ? 1'000'000 : static_cast<int>(linesPerPage);
  ListingPager pager(pageLines, heading.firstRecordLine);
  const int count = survey.records.count;
  // The total page count is used only for "Page N of M", so it is computed only with headings on.
  const int pages = options.headings ? ListingPageCount(count, pageLines, heading.firstRecordLine) : 0;
  if (options.headings) DrawPageHeading(survey, cal, target, metrics, options, 1, pages);
  std::string line;
  for (int i = 0; i < count && job.KeepGoing(); ++i) {
    PrintListingLine(survey, cal, i, options, line);
    const ListingPager::Place place = pager.Next();
    if (place.newPage) {
      // Begin opened the first page, so only pages after it are started here.
      target.StartPage();
      if (options.headings) DrawPageHeading(survey, cal, target, metrics, options, pager.Page(), pages);
    }
    target.DrawText(kLeftMargin, place.line * h, line, TextAlign::Left);
    // A page ends here when its last line is filled; Finish then ends a page only if PageOpen
    // still reports one.
    if (place.endPage) target.EndPage();
    job.Progress(pager.Page(), i, count);
  }
  return job.Finish(pager.PageOpen());
}

}  // namespace orvane
