// The channel figures of the Statistics box and "orvane-dat info --stats": tables worked out
// by hand (odd and even counts, ties, values a calibration makes NaN or infinite, one record,
// none, values on the power breaks), the selection against a sort, and a filtered store.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "data/calibration.h"
#include "data/survey.h"
#include "exports/statistics_text.h"
#include "exports/survey_statistics.h"
#include "test_environment.h"
#include "views/record_filter.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr float kBreaks[3] = {80.0f, 60.0f, 40.0f};
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

class SurveyStatisticsTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResetChannelNames();
    UseIdentityCalibration();
  }
  static void StoreReadings(const std::vector<int>& readings) {
    for (std::size_t i = 0; i < readings.size(); ++i) {
      gSurvey.records.reading[0][i] = static_cast<uint8_t>(readings[i]);
    }
    gSurvey.records.count = static_cast<int32_t>(readings.size());
  }
};

TEST_F(SurveyStatisticsTest, FiguresWorkedOutByHand) {
  struct Case {
    const char* what;
    std::vector<int> readings;  // raw; the lookup is the identity but for 30 (NaN) and 200 (+inf)
    int notFinite;
    float minimum, maximum, mean, median, p10, p90;
    int band[4];
  } cases[] = {
      {"odd count", {50, 10, 31, 20, 40}, 0, 10, 50, 30.2f, 31, 10, 50, {0, 0, 1, 4}},
      {"even count with ties", {70, 20, 20, 90, 60, 60}, 0, 20, 90, 320.0f / 6, 60, 20, 90, {1, 1, 2, 2}},
      {"ten values", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 0, 1, 10, 5.5f, 5.5f, 1, 9, {0, 0, 0, 10}},
      {"NaN and infinity left out", {30, 10, 200, 20}, 2, 10, 20, 15, 15, 10, 20, {0, 0, 0, 2}},
      {"one record", {81}, 0, 81, 81, 81, 81, 81, 81, {1, 0, 0, 0}},
      {"empty store", {}, 0, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}},
      {"no finite value", {30, 200}, 2, 0, 0, 0, 0, 0, 0, {0, 0, 0, 0}},
      // A value on a break takes the lower colour.
      {"on and past the breaks", {80, 81, 60, 61, 40, 41}, 0, 40, 81, 60.5f, 60.5f, 40, 81, {1, 2, 2, 1}},
  };
  gCal[0].lookup[30] = kNaN;
  gCal[0].lookup[200] = std::numeric_limits<float>::infinity();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StoreReadings(c.readings);
    const ChannelStatistics s = ChannelStatisticsOf(gSurvey, gCal, 0, kBreaks);
    EXPECT_EQ(s.records, static_cast<int>(c.readings.size()));
    EXPECT_EQ(s.notFinite, c.notFinite);
    EXPECT_FLOAT_EQ(s.minimum, c.minimum);
    EXPECT_FLOAT_EQ(s.maximum, c.maximum);
    EXPECT_FLOAT_EQ(s.mean, c.mean);
    EXPECT_FLOAT_EQ(s.median, c.median);
    EXPECT_FLOAT_EQ(s.percentile10, c.p10);
    EXPECT_FLOAT_EQ(s.percentile90, c.p90);
    EXPECT_TRUE(std::equal(s.band, s.band + 4, c.band));
  }
}

// Without a finite value only the counts are figures: the text shows "-", the JSON null.
TEST_F(SurveyStatisticsTest, NoFiniteValueShownAsDashAndNull) {
  gSurvey.records.count = 0;
  const SurveyStatistics none = ComputeSurveyStatistics(gSurvey, gCal, gViews.plotStyle.powerBreak);
  const std::string text = StatisticsText(gSurvey, none, kBreaks);
  EXPECT_EQ(text.substr(0, text.find("\n\n") + 2),
            "Ch1\tCh 1\nCount\t\t\t0, not finite 0\nMinimum\t\t\t-\nMaximum\t\t\t-\nMean\t\t\t-\n"
            "Median\t\t\t-\n10th percentile\t\t-\n90th percentile\t\t-\nHigh\t\t\t- (above 80)\n"
            "Mid\t\t\t- (60 to 80)\nLow\t\t\t- (40 to 60)\nNone\t\t\t- (40 or below)\n\n");
  const std::string json = StatisticsJson(gSurvey, "a.DAT", none, kBreaks);
  EXPECT_NE(
      json.find(
          R"("count":0,"notFinite":0,"minimum":null,"maximum":null,"mean":null,"median":null,)"
          R"("percentile10":null,"percentile90":null,"bands":[{"colour":"high","records":0,"share":null})"),
      std::string::npos);
}

// The selections over parts of the buffer find what a sort finds, for every count.
TEST_F(SurveyStatisticsTest, OrderFiguresAgreeWithASort) {
  for (int n = 1; n <= 41; ++n) {
    std::vector<int> readings;
    for (int i = 0; i < n; ++i) readings.push_back((i * 37 + n) % 23);  // many ties
    StoreReadings(readings);
    std::vector<int> sorted = readings;
    std::sort(sorted.begin(), sorted.end());
    const auto nearestRank = [&](int p) { return sorted[(p * n + 99) / 100 - 1]; };
    const ChannelStatistics s = ChannelStatisticsOf(gSurvey, gCal, 0, kBreaks);
    EXPECT_FLOAT_EQ(s.percentile10, nearestRank(10)) << n;
    EXPECT_FLOAT_EQ(s.percentile90, nearestRank(90)) << n;
    EXPECT_FLOAT_EQ(s.median, n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0f) << n;
  }
}

TEST_F(SurveyStatisticsTest, AfterAFilterOnlyTheRecordsItLeft) {
  StoreReadings({10, 130, 50, 200, 90});
  for (int c = 1; c < kChannels; ++c) std::fill_n(gSurvey.records.reading[c], 5, uint8_t{7});
  FilterConditions above100;
  above100.reading = true;
  above100.threshold = 100.0f;
  above100.units = FilterUnits::Raw;
  FilterRecords(above100);
  const SurveyStatistics all = ComputeSurveyStatistics(gSurvey, gCal, gViews.plotStyle.powerBreak);
  EXPECT_EQ(all.channel[0].records, 3);
  EXPECT_FLOAT_EQ(all.channel[0].maximum, 90);
  EXPECT_FLOAT_EQ(all.channel[0].median, 50);
  EXPECT_FLOAT_EQ(all.channel[3].mean, 7);
}

}  // namespace
}  // namespace orvane
