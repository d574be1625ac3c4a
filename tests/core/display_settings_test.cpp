/*
 * Tests how display settings are normalised, applied and loaded at start-up. OfferedDisplayFormat
 * resets a held format the dialog cannot show, ApplyDisplaySettings stores a format, writes it to
 * the settings file and repaints the views, and InitialiseFrame clamps stored values while leaving
 * the file untouched.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/display_settings.h"
#include "app/frame_init.h"
#include "app/recording_engine.h"
#include "data/settings_file.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

using DisplaySettingsTest = test::CoreTest;

// Joins the three fields into one string so a failed comparison prints readably.
std::string Text(const DisplayFormat& f) {
  return std::to_string(f.latLong) + " " + std::to_string(f.sign) + " " + std::to_string(f.decimalPlaces);
}

TEST_F(DisplaySettingsTest, FormatsTheDialogDoesNotOfferBecomeTheOnesItTicks) {
  struct Case {
    DisplayFormat held;
    const char* offered;
  } cases[] = {
      {{1, 1, 1}, "1 1 1"}, {{2, 2, -1}, "2 2 -1"}, {{3, 1, 3}, "3 1 3"},   {{4, 2, 0}, "4 2 0"},
      {{0, 0, 2}, "1 1 0"}, {{5, 3, -2}, "1 1 0"},  {{-1, -1, 4}, "1 1 0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Text(OfferedDisplayFormat(c.held)), c.offered) << Text(c.held);
}

TEST_F(DisplaySettingsTest, OkHoldsWritesAndRedrawsEveryView) {
  ApplyDisplaySettings({3, 2, -1});
  EXPECT_EQ(Text(gViews.format), "3 2 -1");
  EXPECT_EQ(ReadSettingText("Listing", "Lat/Long", "-") + " " + ReadSettingText("Listing", "Sign", "-") +
                " " + ReadSettingText("Listing", "Decimal places", "-"),
            "3 2 -1");
  // Exactly three repaints are expected: listing, plot and chart, in that order, each of the whole
  // area with erasing.
  ASSERT_EQ(shell.Repaints().size(), 3u);
  const View views[] = {View::Listing, View::Plot, View::Chart};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(shell.Repaints()[i].view, views[i]);
    EXPECT_EQ(shell.Repaints()[i].area, Area::Whole);
    EXPECT_TRUE(shell.Repaints()[i].erase);
  }
}

TEST_F(DisplaySettingsTest, StartUpBringsStoredValuesToWhatTheDialogsOffer) {
  WriteSetting("Listing", "Lat/Long", "7");
  WriteSetting("Listing", "Sign", "0");
  WriteSetting("Listing", "Decimal places", "2");
  WriteSetting("General", "Record Interval Seconds", "99999999");
  WriteSetting("General", "Record Interval Meters", "2000000");
  WriteSetting("General", "Autosave Interval", "99999999");
  InitialiseFrame();
  EXPECT_EQ(Text(gViews.format), "1 1 0");
  // 99999999 seconds is clamped to 86400, one day.
  EXPECT_EQ(gRecording.settings.intervalSeconds, 86400);
  EXPECT_EQ(gRecording.settings.intervalMeters, 100000);
  // 1440 minutes is one day; 1440 × 60 = 86400 seconds.
  EXPECT_EQ(gRecording.settings.autosaveMinutes, 1440) << "an autosave countdown of minutes x 60 fits";
  EXPECT_EQ(ReadSettingText("Listing", "Decimal places", "-"), "2") << "the file is left as it was";
}

}  // namespace
}  // namespace orvane
