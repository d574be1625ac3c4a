/*
 * Checks the preferences dialog's logic against the settings file and the shared state word. It
 * covers how a stored font name is matched among installed families, how the spin arrows step a
 * typed size, what the dialog opens with, and what ApplyPreferences accepts, writes and refuses.
 * The refusal cases delete the settings file and clear the recorded shell calls before each case,
 * so each one sees only its own writes and messages. Fonts reads entries back with "-" for a
 * missing one, so a form that wrote nothing reads as "- - | - - | - -".
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/preferences.h"
#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

class PreferencesTest : public test::CoreTest {
 protected:
  // Only the three size texts are set, at index 0 Listing, 1 Plot and 2 Chart, the order Fonts
  // reads its sections in. Names and switches stay as a default-constructed PreferencesForm leaves
  // them.
  static PreferencesForm Sizes(const char* listing, const char* plot, const char* chart) {
    PreferencesForm form;
    form.fontSize[0] = listing;
    form.fontSize[1] = plot;
    form.fontSize[2] = chart;
    return form;
  }
  // "FontName" and "FontSize" of Listing, Plot and Chart as the file holds them.
  static std::string Fonts() {
    std::string fonts;
    // The separator goes only between sections, so three entries give exactly two " | ".
    for (const char* section : {"Listing", "Plot", "Chart"}) {
      if (!fonts.empty()) fonts += " | ";
      fonts += ReadSettingText(section, "FontName", "-") + " " + ReadSettingText(section, "FontSize", "-");
    }
    return fonts;
  }
};

// A match must be the whole name, in any letter case, and the result is its index in the list or
// -1. For example, "Arial" gives 1 even though "Arial Black" at index 0 begins with it.
TEST_F(PreferencesTest, TheStoredFontIsFoundByItsWholeName) {
  const std::vector<std::string> families = {"Arial Black", "Arial", "DejaVu Sans", "DejaVu Sans Mono"};
  struct Case {
    const char* stored;
    int found;
  } cases[] = {
      {"Arial", 1},          // not "Arial Black", which begins with it
      {"DejaVu Sans", 2},    // not "DejaVu Sans Mono"
      {"dejavu sans", 2},    // the same name in other letter case
      {"DejaVu", -1},        // a beginning is not a name
      {"Arial Narrow", -1},  // not installed
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindFontFamily(families, c.stored), c.found) << c.stored;
  EXPECT_EQ(FindFontFamily({}, "Arial"), -1);
}

// Clamping to 1..100 happens only in the arrow's direction: "150" steps down to "149" but stays
// "150" going up, and "0" stays "0" going down. Text that is not a number becomes "1" on the up
// arrow and is left as typed on the down arrow.
TEST_F(PreferencesTest, SpinArrowsStopAt100AndAt1) {
  struct Case {
    const char* typed;
    int step;
    const char* shown;
  } cases[] = {
      {"12", +1, "13"},   {"99", +1, "100"},  {"100", +1, "100"}, {"2", -1, "1"},
      {"1", -1, "1"},     {"150", -1, "149"}, {"150", +1, "150"}, {"abc", +1, "1"},
      {"abc", -1, "abc"}, {"", +1, "1"},      {"0", -1, "0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StepFontSize(c.typed, c.step), c.shown) << c.typed << " " << c.step;
  }
}

TEST_F(PreferencesTest, TheDialogOpensWithTheStoredFontsAndTheSwitchesInForce) {
  PreferencesForm form = CurrentPreferences();
  EXPECT_EQ(form.fontName[0], "Arial");
  EXPECT_EQ(form.fontSize[2], "12");
  EXPECT_FALSE(form.showPath);

  // The stored size "9pt" is offered as "9": the dialog shows the leading number, while
  // FontSizesOkAcceptsOrRefuses shows that typing "12pt" is refused.
  WriteSetting("Plot", "FontName", "DejaVu Sans");
  WriteSetting("Plot", "FontSize", "9pt");
  SetState(STATE_SHOW_PATH | STATE_CHECK_STORED_DATA);
  form = CurrentPreferences();
  EXPECT_EQ(form.fontName[1], "DejaVu Sans");
  EXPECT_EQ(form.fontSize[1], "9");
  EXPECT_TRUE(form.showPath);
  EXPECT_FALSE(form.loadStoredData);
  EXPECT_TRUE(form.checkStoredData);
  EXPECT_FALSE(form.plotCurrentPosition);
}

// Acceptance is all or nothing. One bad size writes no font and no switch, posts one message owned
// by the active dialog and requests no frame redraw, while an accepted form asks for exactly one,
// with 4. Blanks around a size and a leading "+" are accepted; "0", "101", "-3", empty and "12pt"
// are not.
TEST_F(PreferencesTest, FontSizesOkAcceptsOrRefuses) {
  struct Case {
    const char* legend;
    PreferencesForm form;
    const char* refusal;  // nullptr: accepted
    const char* fonts;
  } cases[] = {
      {"three sizes", Sizes("10", "12", "14"), nullptr, "- 10 | - 12 | - 14"},
      {"the limits, blanks around", Sizes("1", " 100 ", "+7"), nullptr, "- 1 | - 100 | - 7"},
      {"listing 0", Sizes("0", "12", "12"), "Invalid Listing font size\n(Range 1 - 100)", "- - | - - | - -"},
      {"plot 101", Sizes("10", "101", "12"), "Invalid Plot font size\n(Range 1 - 100)", "- - | - - | - -"},
      {"chart empty", Sizes("10", "12", ""), "Invalid Chart font size\n(Range 1 - 100)", "- - | - - | - -"},
      {"chart with junk", Sizes("10", "12", "12pt"), "Invalid Chart font size\n(Range 1 - 100)",
       "- - | - - | - -"},
      {"negative", Sizes("-3", "12", "12"), "Invalid Listing font size\n(Range 1 - 100)", "- - | - - | - -"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // Deleting the file and forgetting earlier shell calls lets Fonts, SettingsText and the
    // message count reflect only this case.
    std::remove(gPaths.settingsFile.c_str());
    shell.Forget();
    EXPECT_EQ(ApplyPreferences(c.form), c.refusal == nullptr);
    EXPECT_EQ(Fonts(), c.fonts);
    if (c.refusal) {
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, c.refusal);
      EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
      EXPECT_TRUE(shell.FrameRequests().empty());
      EXPECT_TRUE(SettingsText().empty()) << "no switch written either";
    } else {
      // The names read back as "-" because the form chose none and nothing was stored before.
      EXPECT_EQ(shell.FrameRequests(), std::vector<int>{4});
    }
  }
}

// An empty name in the form keeps what the file already holds; only Plot, which was chosen, is
// replaced.
TEST_F(PreferencesTest, AFontWithNothingChosenKeepsItsStoredName) {
  WriteSetting("Listing", "FontName", "Arial");
  WriteSetting("Chart", "FontName", "Liberation Serif");
  PreferencesForm form = Sizes("12", "12", "12");
  form.fontName[1] = "DejaVu Sans";  // chosen; Listing and Chart had no entry to select
  ASSERT_TRUE(ApplyPreferences(form));
  EXPECT_EQ(Fonts(), "Arial 12 | DejaVu Sans 12 | Liberation Serif 12");
}

TEST_F(PreferencesTest, SwitchesAreSetAndWritten) {
  struct Case {
    bool showPath, load, check, plot;
    uint32_t bits;
    const char* written;  // "Show Path", "Load stored data", "Check stored data", "Plot Current Position"
  } cases[] = {
      {true, false, true, false, STATE_SHOW_PATH | STATE_CHECK_STORED_DATA, "1 0 1 0"},
      {false, true, false, true, STATE_LOAD_STORED_DATA | STATE_PLOT_CURRENT_POSITION, "0 1 0 1"},
  };
  for (const Case& c : cases) {
    // All four switch bits and STATE_AVERAGING are set beforehand, so each case shows bits being
    // cleared as well as set, and that the non-dialog bit survives.
    gStateWord = STATE_SHOW_PATH | STATE_LOAD_STORED_DATA | STATE_CHECK_STORED_DATA |
                 STATE_PLOT_CURRENT_POSITION | STATE_AVERAGING;
    PreferencesForm form = Sizes("12", "12", "12");
    form.showPath = c.showPath;
    form.loadStoredData = c.load;
    form.checkStoredData = c.check;
    form.plotCurrentPosition = c.plot;
    ASSERT_TRUE(ApplyPreferences(form));
    EXPECT_EQ(gStateWord.load(), c.bits | STATE_AVERAGING) << c.written;
    std::string written;
    for (const char* key : {"Show Path", "Load stored data", "Check stored data", "Plot Current Position"}) {
      written += (written.empty() ? "" : " ") + ReadSettingText("General", key, "-");
    }
    EXPECT_EQ(written, c.written);
  }
}

// The title changes only once a data file name exists. showPath true shows the full path, and
// false shows only the part after the last "/".
TEST_F(PreferencesTest, TheTitleFollowsShowPathAtOnce) {
  PreferencesForm form = Sizes("12", "12", "12");
  ASSERT_TRUE(ApplyPreferences(form));
  EXPECT_EQ(shell.Title(), "") << "no data file: the title is left alone";

  SetDataFileName("/surveys/north/RUN1.DAT");
  form.showPath = true;
  ASSERT_TRUE(ApplyPreferences(form));
  EXPECT_EQ(shell.Title(), "ORVANE [ /surveys/north/RUN1.DAT ]");
  form.showPath = false;
  ASSERT_TRUE(ApplyPreferences(form));
  EXPECT_EQ(shell.Title(), "ORVANE [ RUN1.DAT ]");
}

}  // namespace
}  // namespace orvane
