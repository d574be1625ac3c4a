// The rules behind the Plot's legend, its saved pictures and the Preferences that switch
// the legend and the background map, without a display.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstring>

#include "app/preferences.h"
#include "app/startup_settings.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "exports/plot_picture.h"
#include "map/background_map.h"
#include "test_environment.h"
#include "views/geo_transform.h"
#include "views/plot_legend.h"
#include "views/plot_view.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// Each test starts from reset view state, with HOME pointing at the test's temporary folder.
class PlotExtrasRulesTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    ResetViewState();
    // The last argument replaces any HOME already set; the default picture path checked below is
    // built from it.
    setenv("HOME", tempFolder.c_str(), 1);
  }
};

// Records at these positions, all at the same readings.
void PlaceRecords(const std::vector<std::pair<int32_t, int32_t>>& positions) {
  gSurvey.records.count = static_cast<int32_t>(positions.size());
  for (std::size_t i = 0; i < positions.size(); ++i) {
    gSurvey.records.latitude[i] = positions[i].first;
    gSurvey.records.longitude[i] = positions[i].second;
  }
}

// A single channel's title is its name from gSurvey.channelName, and after ResetChannelNames
// channel 0 reads Ch 1; All and Best have fixed titles. The four lines run from the highest colour
// to the lowest: above the first break, between each pair of breaks, and at or below the last.
// Numbers are printed without trailing zeros.
TEST_F(PlotExtrasRulesTest, LegendTextsNameTheChannelAndTheRangeOfEachColour) {
  ResetChannelNames();
  std::strcpy(gSurvey.channelName[2], "Mast 3");
  struct Case {
    int32_t channel;
    float breaks[3];
    const char* title;
    const char* lines[4];
  };
  const Case cases[] = {
      {2, {80, 60, 40}, "Mast 3", {"above 80", "60 to 80", "40 to 60", "40 or below"}},
      {0, {12.5f, -3.25f, -100}, "Ch 1", {"above 12.5", "-3.25 to 12.5", "-100 to -3.25", "-100 or below"}},
      {kPlotChannelAll, {80, 60, 40}, "All channels", {"above 80", "60 to 80", "40 to 60", "40 or below"}},
      {kPlotChannelBest,
       {0.1f, 0.01f, 0.001f},
       "Best channel",
       {"above 0.1", "0.01 to 0.1", "0.001 to 0.01", "0.001 or below"}},
  };
  for (const Case& c : cases) {
    PlotLegendTexts texts{};
    PlotLegendTextsFor(c.channel, c.breaks, texts);
    EXPECT_STREQ(texts.title, c.title);
    for (int k = 0; k < 4; ++k) EXPECT_STREQ(texts.line[k], c.lines[k]) << c.title;
  }
}

// The box sits 6 pixels in from a corner of the area. It is 4 + 12 + 5 + text + 4 wide (padding,
// swatch, gap, text, padding) and 4 + five rows + 4 tall, here 105 x 88. The corner with the
// fewest record pixels inside it wins. Ties go first to top right, then bottom right, top left and
// bottom left, as the no-records and right-corners cases show.
TEST_F(PlotExtrasRulesTest, TheLegendGoesToTheCornerWithTheFewestDots) {
  // A 600 x 400 area centred on (0, 0) at 1000 mSec a pixel: x = lon / 1000 + 300, y = 200 - lat / 1000.
  const PlotFrame frame{{0, 0, 600, 400}, 0, 0, 1000};
  const int32_t textWidth = 80, rowHeight = 16;
  const int32_t width = 4 + 12 + 5 + textWidth + 4, height = 4 + 5 * rowHeight + 4;
  const PixelRect topRight{600 - 6 - width, 6, 600 - 6, 6 + height};
  const PixelRect bottomRight{600 - 6 - width, 400 - 6 - height, 600 - 6, 400 - 6};
  const PixelRect topLeft{6, 6, 6 + width, 6 + height};
  const PixelRect bottomLeft{6, 400 - 6 - height, 6 + width, 400 - 6};
  struct Case {
    const char* legend;
    std::vector<std::pair<int32_t, int32_t>> records;  // latitude, longitude
    PixelRect box;
  };
  // In the everywhere case, top right holds 2 dots, bottom right 1, top left 1 and bottom left 3,
  // and bottom right wins the tie by coming earlier. In the last case, latitude 103,000 puts the
  // dot at y 97, three pixels below the top-right box's bottom edge of 94, so that corner stays
  // empty.
  const Case cases[] = {
      {"no records: top right", {}, topRight},
      {"dots top right", {{150'000, 250'000}, {160'000, 240'000}}, bottomRight},
      {"dots in both right corners", {{150'000, 250'000}, {-150'000, 250'000}}, topLeft},
      {"dots in three corners", {{150'000, 250'000}, {-150'000, 250'000}, {150'000, -250'000}}, bottomLeft},
      {"everywhere: the fewest",
       {{150'000, 250'000},
        {150'000, 240'000},
        {-150'000, 250'000},
        {150'000, -250'000},
        {-150'000, -250'000},
        {-150'000, -240'000},
        {-160'000, -250'000}},
       bottomRight},
      {"a dot just outside the box does not count", {{200'000 - (6 + height + 3) * 1000, 250'000}}, topRight},
  };
  for (const Case& c : cases) {
    PlaceRecords(c.records);
    const PlotLegendLayout layout =
        PlotLegendPlace(frame.area, PlotTransform(frame), 5, textWidth, rowHeight);
    ASSERT_TRUE(layout.shown) << c.legend;
    EXPECT_EQ(layout.box, c.box) << c.legend;
  }
  // Rows and swatches inside the box.
  PlaceRecords({});
  const PlotLegendLayout layout = PlotLegendPlace(frame.area, PlotTransform(frame), 5, textWidth, rowHeight);
  // Text starts after the left padding, swatch and gap. Row 0 has no swatch, and each later row
  // starts rowHeight below the one before.
  EXPECT_EQ(layout.textLeft, topRight.left + 4 + 12 + 5);
  EXPECT_EQ(layout.rowTop[0], topRight.top + 4);
  EXPECT_EQ(layout.rowTop[4], topRight.top + 4 + 4 * rowHeight);
  // Swatch k sits on row k + 1: 12 pixels square, 4 in from the box's left and 2 below the row
  // top.
  EXPECT_EQ(layout.swatch[3],
            (PixelRect{topRight.left + 4, layout.rowTop[4] + 2, topRight.left + 16, layout.rowTop[4] + 14}));
  // A map too small for it has none.
  const GeoTransform t = PlotTransform(frame);
  // The box plus two margins of 6 needs width + 12 pixels, so one pixel fewer hides the legend;
  // the same holds for the height.
  EXPECT_FALSE(PlotLegendPlace({0, 0, width + 11, 400}, t, 5, textWidth, rowHeight).shown);
  EXPECT_FALSE(PlotLegendPlace({0, 0, 600, height + 11}, t, 5, textWidth, rowHeight).shown);
  // On paper, in tenths of a millimetre, the spacing grows with the rows.
  const PlotLegendLayout paper = PlotLegendPlace({0, 0, 2000, 1500}, t, 10, 300, 40);
  ASSERT_TRUE(paper.shown);
  EXPECT_EQ(paper.box, (PixelRect{2000 - 15 - (10 + 36 + 12 + 300 + 10), 15, 2000 - 15, 15 + 10 + 200 + 10}));
}

TEST_F(PlotExtrasRulesTest, TheLegendIsOffUntilSwitchedOnAndRemembered) {
  // With no saved setting the legend starts hidden. Switching it on writes the Plot / Show legend
  // setting, reports the new state in the status and asks for an erasing repaint of the Plot.
  LoadStartupSettings();
  EXPECT_FALSE(gViews.plot.showLegend);
  PlotShowLegend(true);
  EXPECT_EQ(ReadSettingInt("Plot", "Show legend", 0), 1);
  EXPECT_EQ(shell.LastStatus(), "Plot legend shown");
  ASSERT_FALSE(shell.Repaints().empty());
  EXPECT_EQ(shell.Repaints().back().view, View::Plot);
  EXPECT_TRUE(shell.Repaints().back().erase);
  // Cleared by hand, so only the saved setting can bring it back on the next load.
  gViews.plot.showLegend = false;
  LoadStartupSettings();
  EXPECT_TRUE(gViews.plot.showLegend);
  PlotShowLegend(false);
  EXPECT_EQ(shell.LastStatus(), "Plot legend hidden");
  EXPECT_EQ(ReadSettingInt("Plot", "Show legend", 1), 0);
}

TEST_F(PlotExtrasRulesTest, APictureShowsTheAreaShownAtItsOwnSize) {
  // The window's area is 640 x 480 pixels at 400 mSec a pixel, which is 256,000 x 192,000 mSec. A
  // picture's scale is the larger of those spans divided by its own width and its own height: for
  // 7 x 3 that is 64,000 against about 36,571. Its dot size is 5 times 400 over that scale,
  // rounded and at least 1, so 2.5 becomes 3.
  PlaceRecords({{0, 0}, {100'000, 100'000}});
  PlotSetLayout({0, 0, 642, 515});  // a plot area of 640 x 480
  // A nonzero centre latitude lets each case check that the picture keeps the window's centre.
  gViews.plot.scale = 400;
  gViews.plot.centreLatitude = 50'000;
  const PlotPaintPlan window = PlotBeginPaint();
  ASSERT_EQ(window.plan.frame.area.Width(), 640);
  ASSERT_EQ(window.plan.frame.area.Height(), 480);
  struct Case {
    int32_t width, height;
    int32_t scale;
    int32_t dotSize;
  };
  const Case cases[] = {
      {640, 480, 400, 5},    // the window's size: the window's picture
      {1280, 960, 200, 10},  // twice the pixels, twice as sharp
      {1280, 480, 400, 5},   // wider: the height decides, more is shown across
      {320, 480, 800, 3},    // narrower: the width decides; dots shrink with it, rounded
      {64, 48, 4000, 1},     // dots never vanish
      {7, 3, 64000, 1},      // 480 x 400 / 3 decides over 640 x 400 / 7
  };
  for (const Case& c : cases) {
    const PlotPaintPlan picture = PlotPicturePlan(c.width, c.height);
    ASSERT_TRUE(picture.dots);
    EXPECT_EQ(picture.plan.frame.area, (PixelRect{0, 0, c.width, c.height})) << c.width;
    EXPECT_EQ(picture.plan.frame.scale, c.scale) << c.width;
    EXPECT_EQ(picture.plan.frame.centreLatitude, 50'000);
    EXPECT_EQ(picture.plan.dotSize, c.dotSize) << c.width;
    EXPECT_EQ(picture.plan.channel, window.plan.channel);
  }
}

// With windowSize set, the window's size is used and the width and height texts are ignored.
// Otherwise both must be whole numbers from 16 to 8000, with spaces around them allowed. A blank
// name is refused, and an existing file is kept unless the overwrite question is answered Yes.
// Every message is owned by the active dialog.
TEST_F(PlotExtrasRulesTest, TheSaveDialogChecksTheSizeAndTheName) {
  const std::string existing = TempPath("old.png");
  test::WriteWholeFile(existing, "old");
  struct Case {
    const char* legend;
    bool windowSize;
    const char* width;
    const char* height;
    std::string path;
    Answer answer;  // to an overwrite question
    bool accepted;
    int32_t drawnWidth, drawnHeight;
    const char* message;
  };
  const std::string fresh = TempPath("new.png");
  const Case cases[] = {
      {"the window's size", true, "x", "y", fresh, Answer::No, true, 640, 480, ""},
      {"a chosen size", false, "1600", " 1200 ", fresh, Answer::No, true, 1600, 1200, ""},
      {"smallest", false, "16", "16", fresh, Answer::No, true, 16, 16, ""},
      {"largest", false, "8000", "8000", fresh, Answer::No, true, 8000, 8000, ""},
      {"too narrow", false, "15", "600", fresh, Answer::No, false, 0, 0,
       "Invalid picture size\n(Range 16 - 8000 pixels)"},
      {"too tall", false, "600", "8001", fresh, Answer::No, false, 0, 0,
       "Invalid picture size\n(Range 16 - 8000 pixels)"},
      {"not a number", false, "600px", "400", fresh, Answer::No, false, 0, 0,
       "Invalid picture size\n(Range 16 - 8000 pixels)"},
      {"no name", true, "", "", "  ", Answer::No, false, 0, 0, "No filename specified"},
      {"existing, No", true, "", "", existing, Answer::No, false, 0, 0,
       "File old.png\nalready exists.\nOverwrite?"},
      {"existing, Yes", true, "", "", existing, Answer::Yes, true, 640, 480,
       "File old.png\nalready exists.\nOverwrite?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // Messages from earlier cases are cleared so each case sees only its own.
    shell.Forget();
    // Only the existing-file cases ask a question, so an answer is queued for them alone.
    if (c.path == existing) shell.AnswerNext(c.answer);
    int32_t width = 0, height = 0;
    PictureForm form{PictureFormat::Png, c.windowSize, c.width, c.height, c.path};
    EXPECT_EQ(CheckPictureForm(form, 640, 480, width, height), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(width, c.drawnWidth);
      EXPECT_EQ(height, c.drawnHeight);
    }
    const auto messages = shell.Messages();
    if (*c.message) {
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_EQ(messages[0].text, c.message);
      EXPECT_EQ(messages[0].owner, Owner::ActiveDialog);
    } else {
      EXPECT_TRUE(messages.empty());
    }
  }
  int32_t width = 0, height = 0;
  // A window 0 pixels wide is refused even with windowSize set.
  EXPECT_FALSE(CheckPictureForm({PictureFormat::Png, true, "", "", fresh}, 0, 480, width, height));
}

TEST_F(PlotExtrasRulesTest, PictureNamesAndTheWrittenFile) {
  // With no data file name, the picture goes to Plot.png in HOME, which SetUp pointed at the
  // temporary folder. The width text is the window's width.
  EXPECT_EQ(CurrentPictureForm(640, 480).path, tempFolder + "/Plot.png");
  EXPECT_EQ(CurrentPictureForm(640, 480).width, "640");
  SetDataFileName("/surveys/RUN1.DAT");
  // Once a data file is named, the picture takes its path with the extension replaced by .png.
  EXPECT_EQ(CurrentPictureForm(640, 480).path, "/surveys/RUN1.png");
  // Extensions are matched regardless of case, and an unknown one such as .v2 is kept with the new
  // extension appended.
  EXPECT_EQ(PicturePathForFormat("/surveys/RUN1.png", PictureFormat::Svg), "/surveys/RUN1.svg");
  EXPECT_EQ(PicturePathForFormat("/surveys/plot.SVG", PictureFormat::Png), "/surveys/plot.png");
  EXPECT_EQ(PicturePathForFormat("/surveys/plot.v2", PictureFormat::Png), "/surveys/plot.v2.png");

  const std::string path = TempPath("plot.png");
  EXPECT_TRUE(WritePictureFile(path, "picture bytes", Owner::ActiveDialog));
  EXPECT_EQ(test::ReadWholeFile(path), "picture bytes");
  // The status names only the file, not its folder.
  EXPECT_EQ(shell.LastStatus(), "Plot saved as 'plot.png'");
  const std::string nowhere = TempPath("gone/plot.png");
  // A missing folder and empty picture bytes each fail with one message, and the empty write
  // leaves the earlier file as it was.
  EXPECT_FALSE(WritePictureFile(nowhere, "picture bytes", Owner::ActiveDialog));
  EXPECT_FALSE(WritePictureFile(path, "", Owner::ActiveDialog));  // the window could not draw it
  const auto messages = shell.Messages();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].text, "Error writing file\n'" + nowhere + "'\nThe picture was not saved");
  EXPECT_EQ(test::ReadWholeFile(path), "picture bytes");
}

TEST_F(PlotExtrasRulesTest, PreferencesRefuseAMapTheyCannotShowAndChangeNothing) {
  // The font size is saved beforehand so the refused apply can be seen to leave it at 12.
  WriteSetting("Listing", "FontSize", "12");
  PreferencesForm form = CurrentPreferences();
  EXPECT_FALSE(form.showLegend);
  EXPECT_FALSE(form.showBackgroundMap);
  EXPECT_EQ(form.backgroundMap, "");
  form.fontSize[0] = "14";
  form.showLegend = true;
  form.showBackgroundMap = true;
  form.backgroundMap = TempPath("missing.png");
  // A background map switched on must be a file that exists. When it is not, the whole apply is
  // refused: no setting is written, and the returned default "-" shows the legend key was never
  // stored.
  EXPECT_FALSE(ApplyPreferences(form));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
  EXPECT_EQ(ReadSettingInt("Listing", "FontSize", 0), 12);
  EXPECT_EQ(ReadSettingText("Plot", "Show legend", "-"), "-");
  EXPECT_FALSE(gViews.plot.showLegend);

  form.showBackgroundMap = false;  // remembered, not shown: not opened yet
  shell.Forget();
  // With the map switched off, a missing map file is accepted and its name kept in the settings.
  EXPECT_TRUE(ApplyPreferences(form));
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(ReadSettingInt("Listing", "FontSize", 0), 14);
  EXPECT_EQ(ReadSettingInt("Plot", "Show legend", 0), 1);
  EXPECT_EQ(ReadSettingText("Plot", "Background map", ""), TempPath("missing.png"));
  EXPECT_EQ(ReadSettingInt("Plot", "Show background map", 1), 0);
  EXPECT_EQ(CurrentPreferences().backgroundMap, TempPath("missing.png"));

  form.backgroundMap = "";
  form.showBackgroundMap = true;
  shell.Forget();
  // A map switched on with no name is refused with the blank-name message.
  EXPECT_FALSE(ApplyPreferences(form));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "No filename specified");
}

}  // namespace
}  // namespace orvane
