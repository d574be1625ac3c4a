/*
 * Checks the look each plot and chart strip button takes (up, pressed or greyed) from its number,
 * whether it is held, and the view's facts. Also checks that the listing filter and plot pop-up
 * menu appear only once the survey has records.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/power_colour.h"
#include "views/listing_commands.h"
#include "views/view_buttons.h"

namespace orvane {
namespace {

// Short names keep each table row on one line.
constexpr ButtonLook kUp = ButtonLook::Up, kDown = ButtonLook::Down, kGreyed = ButtonLook::Greyed;

// Buttons 0-5 are Ch1..Ch4, All and Best; 6-8 Zoom In, Out and Auto; 9 Colours.
TEST(ViewButtonsTest, ThePlotStripShowsWhatEachButtonCanDo) {
  const struct {
    const char* legend;
    int k;
    bool held;
    ViewButtonFacts facts;
    ButtonLook look;
  } rows[] = {
      {"the chosen channel stays pressed", 2, false, {5, false, 2}, kDown},
      {"another channel is up, even held", 3, true, {5, false, 2}, kUp},
      {"Best chosen", kPlotChannelBest, false, {5, false, kPlotChannelBest}, kDown},
      {"channels greyed with an empty store", 2, false, {0, true, 2}, kGreyed},
      {"Zoom In with nothing to zoom on", 6, false, {0, false, 0}, kGreyed},
      {"Zoom Out on the current position alone", 7, true, {0, true, 0}, kDown},
      {"Zoom In over records, not held", 6, false, {5, false, 0}, kUp},
      {"Zoom Auto needs records, not the position", 8, false, {0, true, 0}, kGreyed},
      {"Zoom Auto held", 8, true, {1, false, 0}, kDown},
      {"Colours always offered", 9, false, {0, false, 0}, kUp},
      {"Colours held", 9, true, {0, false, 0}, kDown},
  };
  // A channel button is pressed only when it is the chosen channel, whatever `held` says. A held
  // Zoom or Colours button shows pressed, and Colours is never greyed.
  for (const auto& row : rows) EXPECT_EQ(PlotButtonLook(row.k, row.held, row.facts), row.look) << row.legend;
}

TEST(ViewButtonsTest, TheChartStripAndThePopUpsNeedRecords) {
  EXPECT_EQ(ChartButtonLook(1, {3, false, 1}), kDown);
  EXPECT_EQ(ChartButtonLook(0, {3, false, 1}), kUp);
  EXPECT_EQ(ChartButtonLook(1, {0, false, 1}), kGreyed);
  // Once `records.count` is set to 1, both the filter and the pop-up menu are offered.
  const auto survey = std::make_unique<Survey>();  // too large for the stack
  EXPECT_FALSE(ListingFilterOffered(*survey));
  EXPECT_FALSE(PlotPopupMenuOffered(*survey));
  survey->records.count = 1;
  EXPECT_TRUE(ListingFilterOffered(*survey));
  EXPECT_TRUE(PlotPopupMenuOffered(*survey));
}

}  // namespace
}  // namespace orvane
