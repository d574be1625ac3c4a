// The printed listing's settings, lines, heading and page breaks.

#include "base/clock.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/record_text.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "print/print_listing.h"
#include "print/print_texts.h"

namespace orvane {
namespace {

// Values are separated by a space and a tab.
constexpr const char* kColumnGap = " \t";

std::string DataFileLine(const Survey& survey) {
  // An empty name prints the no-file text.
  if (survey.dataFileName[0] == '\0') return text::kNoDataFileName;
  return MessageText(text::kDataFileName, DisplayFileName(survey.dataFileName).c_str());
}

}  // namespace

std::string PrintedTimeText(uint32_t seconds) {
  char time[kLocalTimeTextSize];
  LocalTimeText(seconds, time);
  // Takes the first 24 characters, so kLocalTimeTextSize must allow that many.
  return std::string(time, 24);  // without its line end
}

PrintListingOptions ReadPrintListingOptions() {
  const char* section = keys::kPrintListing;
  // Date, files and stats default to shown and headings to off. Headings are kept under the print
  // section, not the listing's.
  return {ReadDisplayFormat(section, {1, 1, 1}), ReadSettingInt(section, keys::kDate, 1) != 0,
          ReadSettingInt(section, keys::kFiles, 1) != 0, ReadSettingInt(section, keys::kStats, 1) != 0,
          ReadSettingInt(keys::kPrint, keys::kHeadings, 0) != 0};
}

PrintListingOptions OfferedPrintListingOptions(const PrintListingOptions& held) {
  PrintListingOptions offered = held;
  // Only the DisplayFormat base part is replaced; date, files, stats and headings stay as held.
  static_cast<DisplayFormat&>(offered) = OfferedDisplayFormat(held);
  return offered;
}

void WritePrintListingOptions(const PrintListingOptions& chosen) {
  // What is stored is what would be offered, so reading back gives the same offer.
  const PrintListingOptions stored = OfferedPrintListingOptions(chosen);
  const char* section = keys::kPrintListing;
  WriteDisplayFormat(section, stored);
  WriteSettingInt(section, keys::kDate, stored.date ? 1 : 0);
  WriteSettingInt(section, keys::kFiles, stored.files ? 1 : 0);
  WriteSettingInt(section, keys::kStats, stored.stats ? 1 : 0);
  WriteSettingInt(keys::kPrint, keys::kHeadings, stored.headings ? 1 : 0);
}

bool PrintListingLine(const Survey& survey, std::span<const CalTable, kCalChannels> cal, int index,
                      const PrintListingOptions& options, std::string& out) {
  out.clear();
  const RecordStore& store = survey.records;
  // An out-of-range index gives the no-data text and false.
  if (index < 0 || index >= store.count) {
    out = text::kNoData;
    return false;
  }
  AppendRecordValues(out, survey, cal, index, options, kColumnGap);
  return true;
}

ListingHeading BuildListingHeading(const Survey& survey, const PrintListingOptions& options, uint32_t now) {
  ListingHeading heading;
  int n = kFirstPageLine;
  // Each line advances n by advance lines; 2 leaves a blank line after it.
  const auto add = [&](std::string text, int advance, TextAlign align = TextAlign::Left) {
    heading.lines.push_back({n, align, std::move(text)});
    n += advance;
  };
  add(text::kListingTitle, 2, TextAlign::Centre);
  if (options.date) {
    add(text::kRecordingStarted + PrintedTimeText(survey.header.startTime), 1);
    add(text::kPrinted + PrintedTimeText(now), 2);
  }
  if (options.files) {
    add(DataFileLine(survey), 1);
    for (int c = 0; c < kChannels; ++c) {
      // Only the last calibration file line leaves a blank line after it.
      add(MessageText(text::kCalFileName[c], DisplayFileName(survey.header.calFile[c]).c_str()),
          c < kChannels - 1 ? 1 : 2);
    }
  }
  if (options.stats) add(MessageText(text::kRecordsTaken, static_cast<long>(survey.records.count)), 2);
  heading.firstRecordLine = n;
  return heading;
}

int ListingPageCount(int count, int linesPerPage, int firstLine) {
  ListingPager pager(linesPerPage, firstLine);
  // Runs a fresh pager over every line to count the pages.
  for (int i = 0; i < count; ++i) pager.Next();
  // The page the next line would go on was never started when the last one ended a page.
  return pager.PageOpen() ? pager.Page() : pager.Page() - 1;
}

PageHeading BuildPageHeading(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                             const PrintListingOptions& options, int page, int pages) {
  PageHeading heading;
  heading.file = DataFileLine(survey);
  heading.page = MessageText(text::kPageOf, page, pages);
  // The first record's line is kept to align the column heading's tabs. With no records it holds
  // the no-data text.
  PrintListingLine(survey, cal, 0, options, heading.alignWith);
  heading.columns = std::string(text::kLatitudeColumn) + '\t' + text::kLongitudeColumn;
  for (int c = 0; c < kChannels; ++c) heading.columns += '\t' + std::string(survey.channelName[c]);
  return heading;
}

int64_t ListingLinesPerPage(int64_t lineHeight, int64_t pageHeight) {
  return lineHeight < 1 ? 0 : pageHeight / lineHeight - 1;
}

ListingPager::Place ListingPager::Next() {
  Place place{};
  place.newPage = line_ == kFirstPageLine;
  if (place.newPage) pageOpen_ = true;
  place.line = line_;
  // The line at linesPerPage_ is the last on its page. The next call starts a new page at
  // kFirstPageLine.
  place.endPage = line_ >= linesPerPage_;
  if (place.endPage) {
    pageOpen_ = false;
    ++page_;
    line_ = kFirstPageLine;
  } else {
    ++line_;
  }
  return place;
}

}  // namespace orvane
