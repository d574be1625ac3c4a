// What the Listing writes on a record's line and in its footer, and the local-time text.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>
#include <ctime>
#include <string>

#include "base/clock.h"
#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "test_environment.h"
#include "views/listing_rows.h"
#include "views/listing_widths.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Local time is the time zone's: each test names its zone and puts the old one back.
class LocalTimeTest : public test::CoreTest {
 protected:
  // Each test starts in UTC. A case switches zones with Use, and the member puts the old zone back
  // when the test ends.
  test::LocalTimeZone zone{"UTC"};
};

// The text is 24 characters and a newline, in asctime's layout. The largest 32-bit count lands in
// 2106, so the seconds are taken as unsigned. EST5 is five hours behind UTC: 14:03:27 becomes
// 09:03:27.
TEST_F(LocalTimeTest, LocalTimeTextIsTheStandardTwentyFourCharacters) {
  struct Case {
    const char* zone;
    uint32_t seconds;
    const char* expected;
  } cases[] = {
      {"UTC", 0, "Thu Jan  1 00:00:00 1970\n"},
      {"UTC", 50'607, "Thu Jan  1 14:03:27 1970\n"},
      {"UTC", 951'782'400, "Tue Feb 29 00:00:00 2000\n"},
      {"UTC", 1'700'000'000, "Tue Nov 14 22:13:20 2023\n"},
      {"UTC", 4'294'967'295u, "Sun Feb  7 06:28:15 2106\n"},
      {"EST5", 50'607, "Thu Jan  1 09:03:27 1970\n"},
  };
  for (const Case& c : cases) {
    test::LocalTimeZone::Use(c.zone);
    char text[kLocalTimeTextSize];
    LocalTimeText(c.seconds, text);
    EXPECT_STREQ(text, c.expected) << c.seconds << " in " << c.zone;
  }
}

class ListingRowsTest : public LocalTimeTest {
 protected:
  // Channel c's lookup turns raw into raw / 2 + c, so record i's reading of 100 + i shows as 50.0
  // + i / 2 + c. The input channel 1 puts the bracketed input number in the second channel's
  // column. Both globals are saved first so that TearDown can put them back.
  void SetUp() override {
    LocalTimeTest::SetUp();
    savedFormat = gViews.format;
    savedInputChannel = gAccessory.vsxInputChannel;
    gViews.format = {2, 1, 1};
    gAccessory.vsxInputChannel = 1;
    for (int c = 0; c < kChannels; ++c) {
      for (int raw = 0; raw < kCalLookupSize; ++raw) gCal[c].lookup[raw] = raw / 2.0f + c;
    }
    ResetChannelNames();
  }
  // Puts the globals back before the base class restores the time zone, which is the reverse of
  // the order SetUp used.
  void TearDown() override {
    gViews.format = savedFormat;
    gAccessory.vsxInputChannel = savedInputChannel;
    LocalTimeTest::TearDown();
  }
  // Every record gets the same position, 33 52.128 S and 151 32.8333 E in milliseconds of arc. The
  // count grows to cover index i but never shrinks.
  void PutRecord(int i, uint32_t time, uint8_t flags, uint8_t input = 0) {
    gSurvey.records.time[i] = time;
    gSurvey.records.latitude[i] = -121'927'680;
    gSurvey.records.longitude[i] = 545'570'000;
    for (int c = 0; c < kChannels; ++c) gSurvey.records.reading[c][i] = static_cast<uint8_t>(100 + i);
    gSurvey.records.flags[i] = flags;
    gSurvey.records.inputNumber[i] = input;
    gSurvey.records.count = std::max(gSurvey.records.count, i + 1);
  }

  DisplayFormat savedFormat{};
  int32_t savedInputChannel = 0;
};

// A time of 0 shows as "unknown". The index shown is i + 1. Position colour: dark red without a
// fix, green for a fix, dark blue for a fix with a correction. Readings are black only when the
// fresh flag is set. The input number appears as "[n]" on Ch 2 only when REC_INPUT_NUMBER is set.
// Record 2 has two tags and still shows as tagged once.
TEST_F(ListingRowsTest, EachRecordsTextsAndColours) {
  PutRecord(0, 0, 0);
  PutRecord(1, 50'607, REC_GPS_FIX | REC_DATA_FRESH);
  PutRecord(2, 1'700'000'000, REC_GPS_FIX | REC_GPS_DIFF | REC_DATA_FRESH | REC_INPUT_NUMBER, 3);
  PutRecord(3, 1'700'000'001, REC_GPS_DIFF | REC_INPUT_NUMBER, 9);  // a correction without a fix
  gSurvey.tags.count = 2;
  gSurvey.tags.recordIndex[0] = 2;
  gSurvey.tags.recordIndex[1] = 2;
  const Rgb black{0, 0, 0}, grey{192, 192, 192}, darkRed{128, 0, 0}, darkBlue{0, 0, 128}, green{0, 128, 0};
  struct Case {
    const char* indexTime;
    bool tagged;
    Rgb position;
    const char* channel1;
    const char* channel2;
    Rgb readings;
  } cases[] = {
      {"1 - unknown", false, darkRed, "50.0", "51.0", grey},
      {"2 - 14:03:27", false, green, "50.5", "51.5", black},
      {"3 - 22:13:20", true, darkBlue, "51.0", "52.0 [3]", black},
      {"4 - 22:13:21", false, darkRed, "51.5", "52.5 [9]", grey},
  };
  for (int i = 0; i < 4; ++i) {
    const Case& c = cases[i];
    ListingRow row;
    BuildListingRow(i, row);
    EXPECT_STREQ(row.Column(0), c.indexTime) << "record " << i;
    EXPECT_EQ(row.tagged, c.tagged) << "record " << i;
    EXPECT_STREQ(row.Column(1), "33 52.12800 S") << "record " << i;
    EXPECT_STREQ(row.Column(2), "151 32.83333 E") << "record " << i;
    EXPECT_STREQ(row.Column(3), c.channel1) << "record " << i;
    EXPECT_STREQ(row.Column(4), c.channel2) << "record " << i;
    EXPECT_TRUE(row.positionColour == c.position) << "record " << i;
    EXPECT_TRUE(row.readingColour == c.readings) << "record " << i;
  }
}

// With 41 records, the footer's index column shows 42, the number the next record would take. The
// current reading is 1 degree N and 1 degree W, and readings 10, 20, 30, 40 pass through the
// fixture's lookup: 5.0, 11.0, 17.0 and 23.0. Input 5 shows on Ch 2. While freshness is zero, the
// footer is marked stale.
TEST_F(ListingRowsTest, TheFooterShowsTheLiveValuesOnlyWhileTheyAreFresh) {
  gSurvey.records.count = 41;
  {
    std::lock_guard guard(gReading.lock);
    gReading.current = {3'600'000, -3'600'000, {10, 20, 30, 40}, 5, 0x10, 0};
  }
  ListingFooter footer;
  BuildListingFooter(footer);
  EXPECT_FALSE(footer.fresh);

  {
    std::lock_guard guard(gReading.lock);
    gReading.current.freshness = 1;
  }
  BuildListingFooter(footer);
  ASSERT_TRUE(footer.fresh);
  const char* expected[kListingColumns] = {"42",       "1 0.00000 N", "1 0.00000 W", "5.0",
                                           "11.0 [5]", "17.0",        "23.0"};
  for (int k = 0; k < kListingColumns; ++k) EXPECT_STREQ(footer.Column(k), expected[k]) << "column " << k;
}

// Channel names are indexed from zero, so name 2 titles the column for Ch 3, which is column 5.
TEST_F(ListingRowsTest, ColumnTitlesCarryTheChannelNames) {
  std::strcpy(gSurvey.channelName[2], "North mast");
  const char* expected[kListingColumns] = {"Index - Time", "Latitude",   "Longitude", "Ch 1",
                                           "Ch 2",         "North mast", "Ch 4"};
  for (int k = 0; k < kListingColumns; ++k)
    EXPECT_STREQ(ListingColumnTitle(k), expected[k]) << "column " << k;
}

// A font whose 7 is three times as wide as any other character.
class SevenWide final : public ListingTextMeasure {
 public:
  // A '7' counts 3 and any other character counts 1, so a text's width tells whether every digit
  // was measured as the widest.
  double TextWidth(const char* text) const override {
    double width = 0;
    for (; *text; ++text) width += *text == '7' ? 3 : 1;
    return width;
  }
  // A title counts one per character.
  double TitleWidth(int column) const override { return std::strlen(ListingColumnTitle(column)); }
};

// Each digit counts as the widest; three pixels either side, four left and right of the
// index for the asterisk; the input number's three digits while a record carries one.
TEST_F(ListingRowsTest, LeastWidthsHoldTheWidestTextOfEachFormat) {
  // Row 1's latitude "595 59.99998 N" has ten digits at 3 plus four other characters at 1, which
  // is 34, plus 6 for the padding, giving 40. "128.5 [255]" is 7 * 3 + 4 + 6 = 31. In the last
  // case, the title "Field strength at mast" (22 + 6 = 28) is wider than its readings (3 * 3 + 6 =
  // 15).
  struct Case {
    DisplayFormat format;
    bool inputNumber;
    const char* channel3;
    int least[kListingColumns];
  } cases[] = {
      {{2, 1, 1}, false, "Ch 3", {46, 40, 40, 19, 19, 19, 19}},  // 595 59.99998 N, 128.5
      {{2, 1, 1}, true, "Ch 3", {46, 40, 40, 19, 31, 19, 19}},   // 128.5 [255]
      {{1, 2, 3}, false, "Ch 3", {46, 38, 38, 25, 25, 25, 25}},  // -596.0000000, 128.500
      {{4, 1, -1}, false, "Field strength at mast", {46, 38, 38, 15, 15, 28, 15}},
  };
  PutRecord(0, 0, REC_GPS_FIX);  // the controller names no input
  for (const Case& c : cases) {
    gViews.format = c.format;
    // The column widens for the input number's three digits whenever the flag is set, even though
    // the stored input is 0.
    gSurvey.records.flags[0] = c.inputNumber ? REC_INPUT_NUMBER : 0;
    std::strcpy(gSurvey.channelName[2], c.channel3);
    const ListingColumnWidths widths = ListingLeastWidths(SevenWide());
    for (int k = 0; k < kListingColumns; ++k)
      EXPECT_EQ(widths.least[k], c.least[k]) << c.format.latLong << c.format.decimalPlaces << " column " << k;
  }
}

}  // namespace
}  // namespace orvane
