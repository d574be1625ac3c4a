/*
 * Fills the Listing's text buffers for one record's row and for the footer, from the global record
 * store and the controller's current reading, and picks their colours from each record's flags.
 * Column() maps column 0 to the index text (nextRecord in the footer), 1 and 2 to latitude and
 * longitude, and every higher column to a channel reading. Row numbers are shown counting from 1,
 * so record index 11 reads "12". The footer is cleared first and stays empty while the current
 * reading is not fresh.
 */
#include "views/listing_rows.h"

#include <cstdio>

#include "base/clock.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "views/listing_texts.h"

namespace orvane {
namespace {

// Column 5, for example, reads reading[2], the third channel.
constexpr int kReadingColumn = 3;  // columns 3..6 hold channels 1..4

Rgb PositionColour(uint8_t flags) {
  // Without a fix the differential bit is not looked at.
  if (!(flags & REC_GPS_FIX)) return kListingNoFixColour;
  return (flags & REC_GPS_DIFF) ? kListingDiffFixColour : kListingFixColour;
}

}  // namespace

const char* ListingRow::Column(int column) const {
  switch (column) {
    case 0:
      return indexTime;
    case 1:
      return latitude;
    case 2:
      return longitude;
    default:
      return reading[column - kReadingColumn];
  }
}

const char* ListingFooter::Column(int column) const {
  switch (column) {
    case 0:
      return nextRecord;
    case 1:
      return latitude;
    case 2:
      return longitude;
    default:
      return reading[column - kReadingColumn];
  }
}

void ListingIndexText(int record, uint32_t time, char (&out)[kListingIndexTextSize]) {
  // Record 11 with time 0 gives "12 - unknown".
  if (time == 0) {
    std::snprintf(out, sizeof out, "%d - %s", record + 1, text::kUnknownTime);
    return;
  }
  char local[kLocalTimeTextSize];
  LocalTimeText(time, local);
  // Only kTimeOfDayLength characters from kTimeOfDayOffset are copied, the time-of-day part of the
  // local time text.
  std::snprintf(out, sizeof out, "%d - %.*s", record + 1, kTimeOfDayLength, local + kTimeOfDayOffset);
}

void BuildListingRow(int record, ListingRow& row) {
  const RecordStore& store = gSurvey.records;
  ListingIndexText(record, store.time[record], row.indexTime);
  // A record counts as tagged when FindTagOfRecord returns a tag index of 0 or more.
  row.tagged = FindTagOfRecord(record) >= 0;
  FormatLatLong(store.latitude[record], kAxisLatitude, row.latitude, sizeof row.latitude);
  FormatLatLong(store.longitude[record], kAxisLongitude, row.longitude, sizeof row.longitude);
  for (int c = 0; c < kChannels; ++c) {
    FormatReading(c, store.reading[c][record], row.reading[c], sizeof row.reading[c]);
    // The input number is appended to the reading text just written, in the same buffer.
    AppendInputNumber(c, record, row.reading[c], sizeof row.reading[c]);
  }
  const uint8_t flags = store.flags[record];
  row.positionColour = PositionColour(flags);
  // Readings whose REC_DATA_FRESH bit is clear are drawn in the stale grey.
  row.readingColour = (flags & REC_DATA_FRESH) ? kListingTextColour : kListingStaleColour;
}

void BuildListingFooter(ListingFooter& footer) {
  const CurrentReading now = SnapshotCurrent();
  // Clearing first means the early return leaves every text empty with fresh false.
  footer = {};
  footer.fresh = now.freshness != 0;
  if (!footer.fresh) return;
  // The next record's number is count + 1: with 40 records the footer shows "41".
  std::snprintf(footer.nextRecord, sizeof footer.nextRecord, "%d", gSurvey.records.count + 1);
  FormatLatLong(now.latitude, kAxisLatitude, footer.latitude, sizeof footer.latitude);
  FormatLatLong(now.longitude, kAxisLongitude, footer.longitude, sizeof footer.longitude);
  for (int c = 0; c < kChannels; ++c) {
    FormatReading(c, now.reading[c], footer.reading[c], sizeof footer.reading[c]);
    // kLiveReading takes the place of a record index for the live values.
    AppendInputNumber(c, kLiveReading, footer.reading[c], sizeof footer.reading[c]);
  }
}

const char* ListingColumnTitle(int column) {
  switch (column) {
    case 0:
      return text::kListingTitleIndexTime;
    case 1:
      return text::kListingTitleLatitude;
    case 2:
      return text::kListingTitleLongitude;
    default:
      // Reading columns are titled with the survey's channel names.
      return gSurvey.channelName[column - kReadingColumn];
  }
}

}  // namespace orvane
