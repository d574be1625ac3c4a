// The Statistics box's figures of a full store (16000 records, four channels): the
// computation alone, and with the text the box and "orvane-dat info --stats" show.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "data/calibration.h"
#include "exports/statistics_text.h"
#include "exports/survey_statistics.h"
#include "sample_survey.h"
#include "views/view_state.h"

namespace {

// Installs a default calibration table and builds its lookup for every channel, since the
// statistics read values through gCal.
void FullStoreCalibrated() {
  orvane::test::FillFullStore();
  for (int c = 0; c < orvane::kCalChannels; ++c) {
    orvane::InstallDefaultCalTable(c);
    orvane::BuildCalLookup(c);
  }
  // Three descending power breaks that both benchmarks pass to the statistics.
  const float breaks[3] = {80.0f, 60.0f, 40.0f};
  std::copy_n(breaks, 3, orvane::gViews.plotStyle.powerBreak);
}

void BM_SurveyStatistics(benchmark::State& state) {
  FullStoreCalibrated();
  for (auto _ : state) {
    orvane::SurveyStatistics statistics =
        orvane::ComputeSurveyStatistics(orvane::gSurvey, orvane::gCal, orvane::gViews.plotStyle.powerBreak);
    benchmark::DoNotOptimize(statistics);
  }
}
BENCHMARK(BM_SurveyStatistics)->Unit(benchmark::kMillisecond);

void BM_SurveyStatisticsText(benchmark::State& state) {
  FullStoreCalibrated();
  for (auto _ : state) {
    // The statistics are computed again inside each iteration, so this time minus
    // BM_SurveyStatistics's time is the cost of building the text.
    std::string text = orvane::StatisticsText(
        orvane::gSurvey,
        orvane::ComputeSurveyStatistics(orvane::gSurvey, orvane::gCal, orvane::gViews.plotStyle.powerBreak),
        orvane::gViews.plotStyle.powerBreak);
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_SurveyStatisticsText)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
