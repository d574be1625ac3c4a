/*
 * These tests check how BuildCalLookup turns a channel's calibration points (a power 0–255 and a
 * value) into the 256-entry lookup held in gCal. The fixture zeroes every channel before each
 * test, and SetPoints fills the first points and sets the count. Each test then builds one channel
 * and checks chosen entries: flat extension outside the points, linear steps between them, exact
 * float bit patterns, and how points whose powers do not rise are handled. It also checks that the
 * count is cut to the table size, that nothing is written past the table, and when the busy
 * pointer appears.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#include "data/calibration.h"
#include "test_environment.h"

namespace orvane {
namespace {

class CalibrationTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Zeroing all tables keeps points, counts and lookups of an earlier test from leaking into the
    // next.
    std::memset(gCal, 0, sizeof gCal);
  }
  // Slots after points.size() keep the zeros from SetUp. Powers are narrowed to uint8_t, like the
  // table's field.
  static void SetPoints(int channel, const std::vector<std::pair<int, float>>& points) {
    for (std::size_t k = 0; k < points.size(); ++k) {
      gCal[channel].points[k].power = static_cast<uint8_t>(points[k].first);
      gCal[channel].points[k].value = points[k].second;
    }
    gCal[channel].count = static_cast<int32_t>(points.size());
  }
};

// Below the first point the lookup holds that point's value, between two points it is linear, and
// above the last point it stays flat. For points (10, 10) and (20, 30), index 15 gets 10 +
// (15−10)/(20−10)·20 = 20.
TEST_F(CalibrationTest, LookupFollowsThePoints) {
  struct Case {
    const char* legend;
    std::vector<std::pair<int, float>> points;
    std::vector<std::pair<int, float>> expected;  // (index, value)
  } cases[] = {
      {"two rising segments",
       {{0, 0.0f}, {10, 10.0f}, {20, 30.0f}},
       {{0, 0.0f}, {5, 5.0f}, {10, 10.0f}, {15, 20.0f}, {20, 30.0f}, {21, 30.0f}, {255, 30.0f}}},
      {"single point: constant",
       {{128, 7.5f}},
       {{0, 7.5f}, {127, 7.5f}, {128, 7.5f}, {129, 7.5f}, {255, 7.5f}}},
      {"first point at 50: flat below it",
       {{50, 3.0f}, {60, 13.0f}},
       {{0, 3.0f}, {49, 3.0f}, {50, 3.0f}, {55, 8.0f}, {60, 13.0f}, {255, 13.0f}}},
      {"falling values", {{0, 100.0f}, {100, 0.0f}}, {{0, 100.0f}, {50, 50.0f}, {100, 0.0f}, {200, 0.0f}}},
      {"last point at 255", {{0, -5.0f}, {255, 5.0f}}, {{0, -5.0f}, {255, 5.0f}}},
  };
  for (const Case& c : cases) {
    SetPoints(0, c.points);
    BuildCalLookup(0);
    for (const auto& [index, value] : c.expected) {
      EXPECT_EQ(gCal[0].lookup[index], value) << c.legend << ", index " << index;
    }
  }
}

TEST_F(CalibrationTest, EmptyListGivesTheIdentity) {
  // A stale 99 at index 7 shows that an empty list still rewrites every entry. Its count is 0 from
  // SetUp.
  gCal[2].lookup[7] = 99.0f;
  BuildCalLookup(2);
  for (int i = 0; i < 256; ++i) ASSERT_EQ(gCal[2].lookup[i], static_cast<float>(i)) << i;
  EXPECT_TRUE(shell.BusyPointer().empty()) << "the identity needs no hourglass";
}

TEST_F(CalibrationTest, DefaultTableInterpolatesInSinglePrecisionSteps) {
  InstallDefaultCalTable(1);
  ASSERT_EQ(gCal[1].count, 2);
  BuildCalLookup(1);
  EXPECT_EQ(gCal[1].lookup[0], 0.0f);
  // 51/255 is exactly 0.2, so index 51 gives 20 with no rounding.
  EXPECT_EQ(gCal[1].lookup[51], 20.0f);
  EXPECT_EQ(gCal[1].lookup[255], 100.0f);
  for (int i = 0; i < 256; ++i) {
    // The expected value rounds the fraction i/255 to float first, then multiplies by 100 in
    // double and rounds back to float. The bit-for-bit check pins down that exact order.
    const float t = static_cast<float>(i / 255.0);
    const float expected = static_cast<float>(100.0 * static_cast<double>(t));
    ASSERT_EQ(std::bit_cast<uint32_t>(gCal[1].lookup[i]), std::bit_cast<uint32_t>(expected)) << i;
  }
  EXPECT_EQ((std::vector<bool>{true, false}), shell.BusyPointer());
}

// Values where rounding the fraction to single precision, or doing the arithmetic in
// single precision, gives a different last bit.
TEST_F(CalibrationTest, RoundsExactlyLikeEarlierVersions) {
  // Each expected word is compared bit for bit. The legends give the differing last hex digits
  // that the other two ways of rounding would produce.
  struct Case {
    const char* legend;
    std::vector<std::pair<int, float>> points;
    int index;
    uint32_t bits;
  } cases[] = {
      {"default table, 1: not 100 x 1 / 255 in double (..c9)", {{0, 0.0f}, {255, 100.0f}}, 1, 0x3ec8c8ca},
      {"default table, 17", {{0, 0.0f}, {255, 100.0f}}, 17, 0x40d55556},
      {"offset segment, 14: not float arithmetic (..0f)", {{10, 0.1f}, {200, 99.7f}}, 14, 0x400c9910},
      {"offset segment, 21: not double fraction (..dc)", {{10, 0.1f}, {200, 99.7f}}, 21, 0x40bbb8db},
  };
  for (const Case& c : cases) {
    SetPoints(0, c.points);
    BuildCalLookup(0);
    EXPECT_EQ(std::bit_cast<uint32_t>(gCal[0].lookup[c.index]), c.bits) << c.legend;
  }
}

// The lookup of channel 0 is followed in memory by channel 1's table: a write past
// index 255 would land in channel 1's point count.
TEST_F(CalibrationTest, PowersThatDoNotRiseNeverWritePastTheEnd) {
  struct Case {
    const char* legend;
    int count;
    int (*power)(int k);
  } cases[] = {
      {"256 points all at power 0", 256, [](int) { return 0; }},
      {"256 points falling from 255", 256, [](int k) { return 255 - k; }},
      {"256 points at 255", 256, [](int) { return 255; }},
      {"count 300, powers 0", 300, [](int) { return 0; }},
  };
  for (const Case& c : cases) {
    // Each case starts from zeroed tables and puts a sentinel in channel 1's count, which any
    // write past channel 0's lookup would overwrite.
    std::memset(gCal, 0, sizeof gCal);
    gCal[1].count = 0x5A5A5A5A;
    for (int k = 0; k < 256; ++k) {
      gCal[0].points[k].power = static_cast<uint8_t>(c.power(k));
      gCal[0].points[k].value = static_cast<float>(k);
    }
    gCal[0].count = c.count;
    BuildCalLookup(0);
    EXPECT_EQ(gCal[1].count, 0x5A5A5A5A) << c.legend;
    // A count above the 256 point slots, like 300, must come back cut to at most 256.
    EXPECT_LE(gCal[0].count, 256) << c.legend;
  }
}

TEST_F(CalibrationTest, PointNotAboveThePreviousIndexTakesTheNextIndex) {
  // The second point's power, 100, is not above the index already reached (200), so it takes index
  // 201; the third takes 202. Index 0 gets the first value, and everything from 202 up stays 3.
  SetPoints(0, {{200, 1.0f}, {100, 2.0f}, {50, 3.0f}});
  BuildCalLookup(0);
  EXPECT_EQ(gCal[0].lookup[0], 1.0f);
  EXPECT_EQ(gCal[0].lookup[200], 1.0f);
  EXPECT_EQ(gCal[0].lookup[201], 2.0f);
  EXPECT_EQ(gCal[0].lookup[202], 3.0f);
  EXPECT_EQ(gCal[0].lookup[255], 3.0f);
}

TEST_F(CalibrationTest, CountAboveTheTableIsCutTo256) {
  for (int k = 0; k < 256; ++k) {
    gCal[3].points[k].power = static_cast<uint8_t>(k);
    gCal[3].points[k].value = static_cast<float>(2 * k);
  }
  // The count is stored back as 256. Index 255 then holds point 255's value, 2·255 = 510.
  gCal[3].count = 1000;
  BuildCalLookup(3);
  EXPECT_EQ(gCal[3].count, 256);
  EXPECT_EQ(gCal[3].lookup[255], 510.0f);
}

}  // namespace
}  // namespace orvane
