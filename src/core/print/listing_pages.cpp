// The printed listing's settings, lines, heading and page breaks.

#include <charconv>

#include "base/clock.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "data/value_text.h"
#include "print/print_listing.h"
#include "print/print_texts.h"

namespace orvane {
namespace {

constexpr const char* kColumnGap = " \t";

std::string TimeText(uint32_t seconds) {
  char time[kLocalTimeTextSize];
  LocalTimeText(seconds, time);
  return std::string(time, 24);  // without its line end
}

}  // namespace

PrintListingOptions ReadPrintListingOptions() {
  const char* section = keys::kPrintListing;
  return {ReadSettingInt(section, keys::kLatLong, 1),       ReadSettingInt(section, keys::kSign, 1),
          ReadSettingInt(section, keys::kDecimalPlaces, 1), ReadSettingInt(section, keys::kDate, 1) != 0,
          ReadSettingInt(section, keys::kFiles, 1) != 0,    ReadSettingInt(section, keys::kStats, 1) != 0};
}

PrintListingOptions OfferedPrintListingOptions(const PrintListingOptions& held) {
  PrintListingOptions offered = held;
  offered.latLong = held.latLong >= 2 && held.latLong <= 4 ? held.latLong : 1;
  offered.sign = held.sign == 2 ? 2 : 1;
  const int places = held.decimalPlaces;
  offered.decimalPlaces = places == -1 || places == 1 || places == 3 ? places : 0;
  return offered;
}

void WritePrintListingOptions(const PrintListingOptions& chosen) {
  const PrintListingOptions stored = OfferedPrintListingOptions(chosen);
  const char* section = keys::kPrintListing;
  WriteSettingInt(section, keys::kLatLong, stored.latLong);
  WriteSettingInt(section, keys::kSign, stored.sign);
  WriteSettingInt(section, keys::kDecimalPlaces, stored.decimalPlaces);
  WriteSettingInt(section, keys::kDate, stored.date ? 1 : 0);
  WriteSettingInt(section, keys::kFiles, stored.files ? 1 : 0);
  WriteSettingInt(section, keys::kStats, stored.stats ? 1 : 0);
}

bool PrintListingLine(int index, const PrintListingOptions& options, std::string& out) {
  out.clear();
  const RecordStore& store = gSurvey.records;
  if (index < 0 || index >= store.count) {
    out = text::kNoData;
    return false;
  }
  char value[kValueTextSize];
  out += FormatSignedLatLongAs(store.latitude[index], kAxisLatitude, options.latLong, options.sign, value,
                               sizeof value);
  out += kColumnGap;
  out += FormatSignedLatLongAs(store.longitude[index], kAxisLongitude, options.latLong, options.sign, value,
                               sizeof value);
  for (int c = 0; c < kChannels; ++c) {
    out += kColumnGap;
    const uint8_t raw = store.reading[c][index];
    out += FormatCalibratedAs(gCal[c].lookup[raw], raw, options.decimalPlaces, value, sizeof value);
  }
  if (store.flags[index] & REC_INPUT_NUMBER) {
    out += kColumnGap;
    char digits[8];
    out.append(digits, std::to_chars(digits, digits + sizeof digits, store.inputNumber[index]).ptr);
  }
  return true;
}

ListingHeading BuildListingHeading(const PrintListingOptions& options, uint32_t now) {
  ListingHeading heading;
  int n = kFirstPageLine;
  const auto add = [&](std::string text, int advance, TextAlign align = TextAlign::Left) {
    heading.lines.push_back({n, align, std::move(text)});
    n += advance;
  };
  add(text::kListingTitle, 2, TextAlign::Centre);
  if (options.date) {
    add(text::kRecordingStarted + TimeText(gSurvey.header.startTime), 1);
    add(text::kPrinted + TimeText(now), 2);
  }
  if (options.files) {
    add(HasDataFileName() ? MessageText(text::kDataFileName, DisplayFileName(gSurvey.dataFileName).c_str())
                          : std::string(text::kNoDataFileName),
        1);
    for (int c = 0; c < kChannels; ++c) {
      add(MessageText(text::kCalFileName[c], DisplayFileName(gSurvey.header.calFile[c]).c_str()),
          c < kChannels - 1 ? 1 : 2);
    }
  }
  if (options.stats) add(MessageText(text::kRecordsTaken, static_cast<long>(gSurvey.records.count)), 2);
  heading.firstRecordLine = n;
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
