// The record filter: each condition alone and together over a small survey whose
// survivors and tags are written out by hand, and what the dialog's OK accepts.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/record_filter.h"

namespace orvane {
namespace {

// Both bits are needed to survive the GPS condition: rows 1, 2 and 5 each lack one or both, so
// Gps() removes exactly those and keeps 0, 3, 4 and 6.
constexpr uint8_t kGood = REC_GPS_FIX | REC_DATA_FRESH;

// One row of the hand-written survey; SetUp copies its fields into the column arrays of
// gSurvey.records, channel1 going to reading[0].
struct Record {
  uint8_t flags;
  int32_t latitude;
  int32_t longitude;
  uint8_t channel1;  // calibrated: twice the raw reading up to 128, then 256
};

// Record i carries time 1000 + i, so survivors are told apart by it.
const Record kSurvey[] = {
    {kGood, 100, -50, 10},               // 0: calibrated 20
    {REC_GPS_FIX, 200, 0, 20},           // 1: stale readings, 40
    {REC_DATA_FRESH, -100, 50, 30},      // 2: no fix, 60
    {kGood | REC_GPS_DIFF, 0, 100, 40},  // 3: 80
    {kGood, 300, -100, 50},              // 4: 100
    {0, 100, 0, 0},                      // 5: 0
    {kGood, -300, 200, 255},             // 6: 256
};
// Seven rows; every expected removal count is this less the number of survivors.
constexpr int kRecords = sizeof kSurvey / sizeof kSurvey[0];

class RecordFilterTest : public test::CoreTest {
 protected:
  // Rebuilds records, tags and calibration from scratch, so it can run again before each table
  // case after FilterRecords has compacted the store in place.
  void SetUp() override {
    test::CoreTest::SetUp();
    for (int i = 0; i < kRecords; ++i) {
      RecordStore& store = gSurvey.records;
      store.time[i] = 1000 + i;
      store.flags[i] = kSurvey[i].flags;
      store.latitude[i] = kSurvey[i].latitude;
      store.longitude[i] = kSurvey[i].longitude;
      store.reading[0][i] = kSurvey[i].channel1;
      store.reading[1][i] = 0;
      // The third channel holds 0 on even rows and 5 on odd ones, so raw above 0 on channel index
      // 2 removes rows 1, 3 and 5.
      store.reading[2][i] = static_cast<uint8_t>(i % 2 * 5);
      store.reading[3][i] = 0;
      store.inputNumber[i] = 0;
    }
    gSurvey.records.count = kRecords;
    // Row 2 carries two tags, so a removal must drop or move both together. Tag indices in the
    // expected lists are the survivors' new positions: after Gps() row 4 sits at 2 and row 6 at 3,
    // giving 0:a 2:d 3:e.
    test::SetTags({{0, "a"}, {2, "b"}, {2, "c"}, {4, "d"}, {6, "e"}});
    // Channel 1 gets two points, raw 0 to 0 and raw 128 to 256, and its lookup is built only after
    // both are set; with the curve noted on channel1, row 6's raw 255 calibrates to 256.
    gCal[0].count = 2;
    gCal[0].points[0] = {0, {}, 0.0f};
    gCal[0].points[1] = {128, {}, 256.0f};
    BuildCalLookup(0);
    // The other channels are left with no points and their lookups are rebuilt from that.
    for (int c = 1; c < kCalChannels; ++c) {
      gCal[c].count = 0;
      BuildCalLookup(c);
    }
  }

  // Each survivor's original row is its time less 1000, listed in store order, so the expected
  // lists are ascending because kept rows keep their order.
  static std::vector<int> Survivors() {
    std::vector<int> ids;
    for (int i = 0; i < gSurvey.records.count; ++i)
      ids.push_back(static_cast<int>(gSurvey.records.time[i]) - 1000);
    return ids;
  }
  // "index:text" for every tag, in table order.
  static std::string TagList() {
    std::string list;
    for (int p = 0; p < gSurvey.tags.count; ++p) {
      // A space goes only between entries, so an empty tag table reads as the empty string that
      // the cases without survivors expect.
      if (!list.empty()) list += ' ';
      list += std::to_string(gSurvey.tags.recordIndex[p]) + ":" + gSurvey.tags.text[p];
    }
    return list;
  }
};

// Each builder switches on one condition. The trailing parameter of the others takes an earlier
// result, so nested calls combine conditions, and a record is then removed when any one of them
// matches.
FilterConditions Gps() {
  FilterConditions c;
  c.gps = true;
  return c;
}
FilterConditions Latitude(FilterDirection d, int32_t limit, FilterConditions c = {}) {
  c.latitude = true;
  c.latitudeDirection = d;
  c.latitudeLimit = limit;
  return c;
}
FilterConditions Longitude(FilterDirection d, int32_t limit, FilterConditions c = {}) {
  c.longitude = true;
  c.longitudeDirection = d;
  c.longitudeLimit = limit;
  return c;
}
// channel is an index into reading: 2 reads the third channel, as the case about channel 3 shows.
FilterConditions Reading(int channel, FilterDirection d, float threshold, FilterUnits units,
                         FilterConditions c = {}) {
  c.reading = true;
  c.channel = channel;
  c.readingDirection = d;
  c.threshold = threshold;
  c.units = units;
  return c;
}

constexpr auto kGreater = FilterDirection::Greater;
constexpr auto kLess = FilterDirection::Less;
constexpr auto kCal = FilterUnits::Calibrated;
constexpr auto kRaw = FilterUnits::Raw;

// Worked example for all four: Gps() removes 1, 2 and 5, latitude above 250 removes 4 (300),
// longitude below 150 removes 0 (-50) and 3 (100), and calibrated above 100 removes 6 (256), so
// nothing survives. Calibrated above 30 keeps only 0 (20) and 5 (0), while raw above 30 removes
// only 3, 4 and 6.
TEST_F(RecordFilterTest, RemovesEveryRecordMatchingAnyConditionAndKeepsTheTagsInStep) {
  struct Case {
    const char* legend;
    FilterConditions conditions;
    std::vector<int> survivors;
    const char* tags;
  } cases[] = {
      {"no fix or stale readings", Gps(), {0, 3, 4, 6}, "0:a 2:d 3:e"},
      {"latitude above 100; 100 itself stays", Latitude(kGreater, 100), {0, 2, 3, 5, 6}, "0:a 1:b 1:c 4:e"},
      {"latitude below 100; 100 itself stays", Latitude(kLess, 100), {0, 1, 4, 5}, "0:a 2:d"},
      {"longitude east of 0", Longitude(kGreater, 0), {0, 1, 4, 5}, "0:a 2:d"},
      {"longitude west of 0", Longitude(kLess, 0), {1, 2, 3, 5, 6}, "1:b 1:c 4:e"},
      {"calibrated above 60; 60 itself stays", Reading(0, kGreater, 60, kCal), {0, 1, 2, 5}, "0:a 2:b 2:c"},
      {"calibrated below 60; 60 itself stays", Reading(0, kLess, 60, kCal), {2, 3, 4, 6}, "0:b 0:c 2:d 3:e"},
      {"calibrated above 30 is not raw above 30", Reading(0, kGreater, 30, kCal), {0, 5}, "0:a"},
      {"raw above 30", Reading(0, kGreater, 30, kRaw), {0, 1, 2, 5}, "0:a 2:b 2:c"},
      {"raw below 30", Reading(0, kLess, 30, kRaw), {2, 3, 4, 6}, "0:b 0:c 2:d 3:e"},
      {"raw above 255 removes nothing",
       Reading(0, kGreater, 255, kRaw),
       {0, 1, 2, 3, 4, 5, 6},
       "0:a 2:b 2:c 4:d 6:e"},
      {"raw below 0 removes nothing",
       Reading(0, kLess, 0, kRaw),
       {0, 1, 2, 3, 4, 5, 6},
       "0:a 2:b 2:c 4:d 6:e"},
      {"channel 3's readings, not channel 1's",
       Reading(2, kGreater, 0, kRaw),
       {0, 2, 4, 6},
       "0:a 1:b 1:c 2:d 3:e"},
      {"GPS or latitude above 100", Latitude(kGreater, 100, Gps()), {0, 3, 6}, "0:a 2:e"},
      {"longitude east of 0 or raw below 30",
       Reading(0, kLess, 30, kRaw, Longitude(kGreater, 0)),
       {4},
       "0:d"},
      {"all four",
       Reading(0, kGreater, 100, kCal, Longitude(kLess, 150, Latitude(kGreater, 250, Gps()))),
       {},
       ""},
      {"every record south of the pole", Latitude(kLess, 324000000), {}, ""},
  };
  for (const Case& c : cases) {
    // The fixture is built once per test, so it is rebuilt here for each case; otherwise a case
    // would filter what the previous one left.
    SetUp();
    const int removed = FilterRecords(c.conditions);
    EXPECT_EQ(Survivors(), c.survivors) << c.legend;
    EXPECT_EQ(removed, kRecords - static_cast<int>(c.survivors.size())) << c.legend;
    EXPECT_EQ(TagList(), c.tags) << c.legend;
  }
}

// Row 4 first gets a non-zero input number and fourth-channel reading. After Gps() it becomes
// index 2, and these columns must arrive there along with its flags, position and channel 1.
TEST_F(RecordFilterTest, KeptRecordsMoveWithEveryField) {
  gSurvey.records.inputNumber[4] = 7;
  gSurvey.records.reading[3][4] = 99;
  FilterRecords(Gps());
  ASSERT_EQ(Survivors(), (std::vector<int>{0, 3, 4, 6}));
  EXPECT_EQ(gSurvey.records.flags[2], kGood);
  EXPECT_EQ(gSurvey.records.latitude[2], 300);
  EXPECT_EQ(gSurvey.records.longitude[2], -100);
  EXPECT_EQ(gSurvey.records.reading[0][2], 50);
  EXPECT_EQ(gSurvey.records.reading[3][2], 99);
  EXPECT_EQ(gSurvey.records.inputNumber[2], 7);
}

// A tag at index 40 matches no record. With every record removed by the south-of-pole limit, that
// tag goes with the rest and the tag count falls to 0.
TEST_F(RecordFilterTest, TagsNamingNoRecordAreDroppedToo) {
  gSurvey.tags.recordIndex[4] = 40;  // past the end, as a damaged table might hold
  FilterRecords(Latitude(kLess, 324000000));
  EXPECT_EQ(gSurvey.records.count, 0);
  EXPECT_EQ(gSurvey.tags.count, 0);
}

// ReadFilterForm returns whether the form is accepted; otherwise it fills refusal with the message
// naming the failing field. Limits are whole numbers within ±324000000 for latitude and ±648000000
// for longitude, ends included. A raw threshold is a whole number from 0 to 255, and a calibrated
// one is any finite single-precision number, so 1e39, inf and nan are refused while -12.5 and 1e3
// pass.
TEST_F(RecordFilterTest, OkRefusesWhatIsNotANumberInRangeAndNamesTheField) {
  const char* const kNothing = "Nothing to do";
  const char* const kLatitude = "Invalid latitude limit\n(whole mSec, Range -324000000 - 324000000)";
  const char* const kLongitude = "Invalid longitude limit\n(whole mSec, Range -648000000 - 648000000)";
  const char* const kThreshold = "Invalid threshold\n(a number)";
  const char* const kRaw = "Invalid raw threshold\n(whole number, Range 0 - 255)";
  auto latitude = [](const char* text) {
    FilterForm f;
    f.latitude = true;
    f.latitudeLimit = text;
    return f;
  };
  auto longitude = [](const char* text) {
    FilterForm f;
    f.longitude = true;
    f.longitudeLimit = text;
    return f;
  };
  auto threshold = [](const char* text, bool raw) {
    FilterForm f;
    f.reading = true;
    f.threshold = text;
    f.raw = raw;
    return f;
  };
  // Only GPS is on, and the form passes even though two of its text fields hold letters.
  FilterForm gpsWithJunk;
  gpsWithJunk.gps = true;
  gpsWithJunk.latitudeLimit = "abc";  // its condition is off: not read
  gpsWithJunk.threshold = "abc";
  struct Case {
    const char* legend;
    FilterForm form;
    const char* refusal;  // nullptr: accepted
  } cases[] = {
      {"the defaults: nothing on", FilterForm{}, kNothing},
      {"a condition off is not read", gpsWithJunk, nullptr},
      {"latitude: letters", latitude("abc"), kLatitude},
      {"latitude: empty", latitude(""), kLatitude},
      {"latitude: digits then letters", latitude("12abc"), kLatitude},
      {"latitude: a fraction", latitude("1.5"), kLatitude},
      {"latitude: the north pole", latitude("324000000"), nullptr},
      {"latitude: the south pole", latitude("-324000000"), nullptr},
      {"latitude: past the pole", latitude("324000001"), kLatitude},
      {"latitude: past 32 bits", latitude("4294967296"), kLatitude},
      {"longitude: 180 degrees west", longitude("-648000000"), nullptr},
      {"longitude: past 180 degrees", longitude("648000001"), kLongitude},
      {"longitude: letters", longitude("east"), kLongitude},
      {"calibrated: letters", threshold("abc", false), kThreshold},
      {"calibrated: a fraction", threshold("-12.5", false), nullptr},
      {"calibrated: an exponent", threshold("1e3", false), nullptr},
      {"calibrated: beyond single precision", threshold("1e39", false), kThreshold},
      {"calibrated: infinity", threshold("inf", false), kThreshold},
      {"calibrated: not a number", threshold("nan", false), kThreshold},
      {"raw: -1", threshold("-1", true), kRaw},
      {"raw: 300", threshold("300", true), kRaw},
      {"raw: a fraction", threshold("12.5", true), kRaw},
      {"raw: 0", threshold("0", true), nullptr},
      {"raw: 255", threshold("255", true), nullptr},
  };
  // Each case gets fresh conditions and a fresh refusal; the message is compared only for refused
  // forms.
  for (const Case& c : cases) {
    FilterConditions conditions;
    std::string refusal;
    EXPECT_EQ(ReadFilterForm(c.form, conditions, refusal), c.refusal == nullptr) << c.legend;
    if (c.refusal) {
      EXPECT_EQ(refusal, c.refusal) << c.legend;
    }
  }
}

// Direction index 1 reads as Less and 0 as Greater, and surrounding blanks and a leading plus are
// accepted. With raw left off the units are calibrated, the channel index passes through as 3, and
// GPS stays off.
TEST_F(RecordFilterTest, TheFormTurnsIntoConditions) {
  FilterForm form;
  form.latitude = true;
  form.latitudeDirection = 1;
  form.latitudeLimit = " -250 ";
  form.longitude = true;
  form.longitudeDirection = 0;
  form.longitudeLimit = "+75";
  form.reading = true;
  form.channel = 3;
  form.readingDirection = 1;
  form.threshold = "12.25";
  FilterConditions c;
  std::string refusal;
  ASSERT_TRUE(ReadFilterForm(form, c, refusal));
  EXPECT_FALSE(c.gps);
  EXPECT_EQ(c.latitudeDirection, kLess);
  EXPECT_EQ(c.latitudeLimit, -250);
  EXPECT_EQ(c.longitudeDirection, kGreater);
  EXPECT_EQ(c.longitudeLimit, 75);
  EXPECT_EQ(c.channel, 3);
  EXPECT_EQ(c.readingDirection, kLess);
  EXPECT_EQ(c.threshold, 12.25f);
  EXPECT_EQ(c.units, kCal);
}

// A refused OK returns false, leaves all 7 records and 5 tags, and shows one Stop box owned by the
// active dialog; the busy pointer is turned on and then off before that box appears.
TEST_F(RecordFilterTest, ARefusedOkShowsWhyAndChangesNothing) {
  FilterForm form;
  form.latitude = true;
  form.latitudeLimit = "abc";
  shell.Forget();
  EXPECT_FALSE(ApplyRecordFilter(form));
  EXPECT_EQ(gSurvey.records.count, kRecords);
  EXPECT_EQ(gSurvey.tags.count, 5);
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Stop);
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false})) << "busy ends before the box";

  shell.Forget();
  // A form with every condition off is refused with the nothing-to-do text.
  EXPECT_FALSE(ApplyRecordFilter(FilterForm{}));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Nothing to do");
}

// Latitude on with its default direction and the north-pole limit removes no record, yet OK still
// returns true and shows no box.
TEST_F(RecordFilterTest, AFilterThatMatchesNothingStillEndsTheDialog) {
  FilterForm form;
  form.latitude = true;
  form.latitudeLimit = "324000000";
  EXPECT_TRUE(ApplyRecordFilter(form));
  EXPECT_EQ(gSurvey.records.count, kRecords);
  EXPECT_TRUE(shell.Messages().empty());
}

}  // namespace
}  // namespace orvane
