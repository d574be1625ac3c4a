// The text forms of positions and readings, against texts worked out by hand.

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/current_reading.h"
#include "data/survey.h"
#include "test_environment.h"
#include "views/value_format.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The display settings, the calibration and the input channel are shared: each test
// leaves them as it found them.
class ValueFormatTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    savedFormat = gViews.format;
    savedInputChannel = gAccessory.vsxInputChannel;
    std::memcpy(savedLookup, gCal[2].lookup, sizeof savedLookup[0]);
    std::memcpy(savedLookup[1], gCal[3].lookup, sizeof savedLookup[1]);
  }
  void TearDown() override {
    gViews.format = savedFormat;
    gAccessory.vsxInputChannel = savedInputChannel;
    std::memcpy(gCal[2].lookup, savedLookup[0], sizeof savedLookup[0]);
    std::memcpy(gCal[3].lookup, savedLookup[1], sizeof savedLookup[1]);
    CoreTest::TearDown();
  }

  DisplayFormat savedFormat{};
  int32_t savedInputChannel = 0;
  float savedLookup[2][kCalLookupSize]{};
};

TEST_F(ValueFormatTest, PositionsInEveryFormatAndSignStyle) {
  struct Case {
    int32_t value;
    int axis;
    int format;
    int sign;
    const char* expected;
  } cases[] = {
      // The float's own digits show: 33.8688 is not a float.
      {-121'927'680, 1, 1, 1, "33.8688011 S"},
      {-121'927'680, 1, 1, 2, "-33.8688011"},
      {-121'927'680, 1, 2, 1, "33 52.12800 S"},
      {-121'927'680, 1, 3, 1, "33 52 7.680 S"},
      {-121'927'680, 1, 4, 1, "121927680 S"},
      {-121'927'680, 1, 4, 2, "-121927680"},
      {121'927'680, 1, 2, 1, "33 52.12800 N"},
      {121'927'680, 1, 2, 2, "33 52.12800"},
      {545'570'000, 2, 2, 1, "151 32.83333 E"},
      {545'570'000, 2, 3, 1, "151 32 50.000 E"},
      {-545'570'000, 2, 3, 1, "151 32 50.000 W"},
      {-545'570'000, 2, 3, 2, "-151 32 50.000"},
      // Zero counts as north or east; no "+" is ever written.
      {0, 1, 2, 1, "0 0.00000 N"},
      {0, 1, 2, 2, "0 0.00000"},
      {0, 2, 1, 1, "0.0000000 E"},
      {0, 2, 3, 2, "0 0 0.000"},
      // One millisecond west: every part is zero but the sign is kept.
      {-1, 2, 3, 2, "-0 0 0.001"},
      {-1, 2, 1, 1, "0.0000003 W"},
      // Formats past the four buttons print milliseconds; sign styles past two use letters.
      {3'600'000, 1, 0, 7, "3600000 N"},
      {3'600'000, 1, 9, 0, "3600000 N"},
      // The extremes of 32 bits: the most negative value has no 32-bit absolute value.
      {std::numeric_limits<int32_t>::min(), 1, 4, 1, "2147483648 S"},
      {std::numeric_limits<int32_t>::min(), 1, 4, 2, "-2147483648"},
      {std::numeric_limits<int32_t>::min(), 2, 1, 1, "596.5232544 W"},
      {std::numeric_limits<int32_t>::min(), 2, 2, 1, "596 31.39413 W"},
      {std::numeric_limits<int32_t>::min(), 2, 3, 2, "-596 31 23.648"},
      {std::numeric_limits<int32_t>::max(), 2, 4, 1, "2147483647 E"},
      // A whole circle and the poles.
      {-648'000'000, 2, 2, 1, "180 0.00000 W"},
      {324'000'000, 1, 3, 1, "90 0 0.000 N"},
  };
  for (const Case& c : cases) {
    char out[kValueTextSize];
    std::memset(out, 'x', sizeof out);
    EXPECT_STREQ(FormatLatLongAs(c.value, c.axis, c.format, c.sign, out, sizeof out), c.expected)
        << c.value << " axis " << c.axis << " format " << c.format << " sign " << c.sign;
  }
}

TEST_F(ValueFormatTest, PositionsFollowTheDisplaySettings) {
  gViews.format = {3, 2, 1};
  char out[kValueTextSize];
  EXPECT_STREQ(FormatLatLong(-121'927'680, kAxisLatitude, out, sizeof out), "-33 52 7.680");
  gViews.format = {2, 1, 1};
  EXPECT_STREQ(FormatLatLong(545'570'000, kAxisLongitude, out, sizeof out), "151 32.83333 E");
}

TEST_F(ValueFormatTest, ATextNeverRunsPastItsBuffer) {
  struct Case {
    std::size_t size;
    const char* expected;
  } cases[] = {
      {14, "33 52.12800 S"},
      {13, "33 52.12800 "},
      {3, "33"},
      {1, ""},
  };
  for (const Case& c : cases) {
    char out[kValueTextSize];
    std::memset(out, 'x', sizeof out);
    FormatLatLongAs(-121'927'680, 1, 2, 1, out, c.size);
    EXPECT_STREQ(out, c.expected) << "size " << c.size;
    EXPECT_EQ(out[c.size], 'x') << "size " << c.size;
  }
  char untouched[2] = {'x', 'x'};
  FormatLatLongAs(1, 1, 1, 1, untouched, 0);
  EXPECT_EQ(untouched[0], 'x');
}

TEST_F(ValueFormatTest, ReadingsInEveryReadingFormat) {
  struct Case {
    float value;
    uint8_t raw;
    int decimals;
    const char* expected;
  } cases[] = {
      {-3.7f, 9, 0, "-3"},  // truncated toward zero, not rounded
      {3.7f, 9, 0, "3"},
      {-0.5f, 9, 0, "0"},
      {12.35f, 9, 1, "12.4"},
      {12.35f, 9, 3, "12.350"},
      {12.35f, 9, 2, "12.350"},  // the dialog never stores 2: three decimals
      {12.35f, 9, 7, "12.350"},
      {-0.04f, 9, 1, "-0.0"},
      {100.0f, 255, 1, "100.0"},
      {57.0f, 200, -1, "200"},  // raw: the table's value is not shown
      {0.0f, 0, -1, "0"},
      // A calibration file may hold values past the integers; they print whole.
      {1e20f, 1, 0, "100000002004087734272"},
      {-3e9f, 1, 0, "-3000000000"},
      {std::numeric_limits<float>::quiet_NaN(), 1, 0, "nan"},
      {std::numeric_limits<float>::infinity(), 1, 1, "inf"},
  };
  for (const Case& c : cases) {
    char out[kValueTextSize];
    EXPECT_STREQ(FormatCalibratedAs(c.value, c.raw, c.decimals, out, sizeof out), c.expected)
        << c.value << " decimals " << c.decimals;
  }
}

TEST_F(ValueFormatTest, ReadingsGoThroughTheirChannelsCalibration) {
  gCal[2].lookup[40] = -3.7f;
  gCal[3].lookup[40] = 12.35f;
  char out[kValueTextSize];
  gViews.format.decimalPlaces = 1;
  EXPECT_STREQ(FormatReading(2, 40, out, sizeof out), "-3.7");
  EXPECT_STREQ(FormatReading(3, 40, out, sizeof out), "12.4");
  gViews.format.decimalPlaces = 0;
  EXPECT_STREQ(FormatReading(2, 40, out, sizeof out), "-3");
  gViews.format.decimalPlaces = -1;
  EXPECT_STREQ(FormatReading(3, 40, out, sizeof out), "40");
}

TEST_F(ValueFormatTest, TheInputSuffixOnlyOnTheInputChannel) {
  gAccessory.vsxInputChannel = 1;
  gSurvey.records.count = 3;
  gSurvey.records.flags[0] = REC_INPUT_NUMBER | REC_DATA_FRESH;
  gSurvey.records.inputNumber[0] = 3;
  gSurvey.records.flags[1] = REC_DATA_FRESH;  // a number without its flag means nothing
  gSurvey.records.inputNumber[1] = 7;
  gSurvey.records.flags[2] = REC_INPUT_NUMBER;
  gSurvey.records.inputNumber[2] = 0;
  gSurvey.records.flags[3] = REC_INPUT_NUMBER;  // past the count
  gSurvey.records.inputNumber[3] = 4;
  struct Case {
    const char* legend;
    int channel;
    int record;
    uint8_t live;
    std::size_t size;
    const char* expected;
  } cases[] = {
      {"record with the flag", 1, 0, 0, 64, "57.0 [3]"},
      {"another channel", 0, 0, 0, 64, "57.0"},
      {"record without the flag", 1, 1, 0, 64, "57.0"},
      {"flag with input 0", 1, 2, 0, 64, "57.0 [0]"},
      {"index past the count", 1, 3, 0, 64, "57.0"},
      {"index below -1", 1, -2, 0, 64, "57.0"},
      {"live, input 5 selected", 1, kLiveReading, 5, 64, "57.0 [5]"},
      {"live, no input selected", 1, kLiveReading, 0, 64, "57.0"},
      {"live, on another channel", 2, kLiveReading, 5, 64, "57.0"},
      {"cut at the buffer's end", 1, 0, 0, 7, "57.0 ["},
      {"a full buffer", 1, 0, 0, 5, "57.0"},
  };
  for (const Case& c : cases) {
    {
      std::lock_guard guard(gReading.lock);
      gReading.current.inputNumber = c.live;
    }
    char out[kValueTextSize] = "57.0";
    EXPECT_STREQ(AppendInputNumber(c.channel, c.record, out, c.size), c.expected) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
