/*
 * Tests the logic of the plot colours dialog over the shared view state. ColoursBoxInitialEdits
 * formats gViews.plotStyle into four edit texts. StepColoursEdit returns new texts for a spin
 * press without storing anything. AcceptColoursBox validates the texts; if they pass, it stores
 * them, writes the Plot settings section and asks for one repaint of the plot map. The fixture
 * sets the breaks to 80, 60 and 40 and the dot size to 5, so every test starts from known values,
 * and the shell double records message boxes and repaints.
 */
#include <gtest/gtest.h>

#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "test_environment.h"
#include "views/colours_box.h"
#include "views/view_state.h"

namespace orvane {
namespace {

class ColoursBoxTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    gViews.plotStyle.powerBreak[0] = 80;
    gViews.plotStyle.powerBreak[1] = 60;
    gViews.plotStyle.powerBreak[2] = 40;
    gViews.plotStyle.dotSize = 5;
  }
};

// Breaks are shown with three decimals and the dot size as a whole number.
TEST_F(ColoursBoxTest, OpensWithTheHeldValues) {
  gViews.plotStyle.powerBreak[1] = 60.25f;
  const ColoursEdits edits = ColoursBoxInitialEdits();
  EXPECT_EQ(edits.text[0], "80.000");
  EXPECT_EQ(edits.text[1], "60.250");
  EXPECT_EQ(edits.text[2], "40.000");
  EXPECT_EQ(edits.text[3], "5");
}

TEST_F(ColoursBoxTest, SpinBarsStepAndKeepTheBreaksInOrder) {
  // A spin moves only its own edit, by 1. A break may not reach its neighbour: stepping break 1
  // down from 60.5 would give 59.5, past break 2 at 60, so it lands on 61, one above. Break 3 has
  // no lower neighbour and may go negative. Text that is not a number counts as 0, so "abc"
  // stepped up gives 1. The dot size stays within 1 to 50.
  struct Case {
    const char* legend;
    ColoursEdits before;
    int spin;
    bool up;
    int edit;
    const char* after;
  } cases[] = {
      {"break 1 up", {{"80", "60", "40", "5"}}, kColoursBreak1Spin, true, 0, "81.000"},
      {"break 1 down", {{"80", "60", "40", "5"}}, kColoursBreak1Spin, false, 0, "79.000"},
      {"break 1 down onto break 2: one above it",
       {{"60.5", "60", "40", "5"}},
       kColoursBreak1Spin,
       false,
       0,
       "61.000"},
      {"break 2 up", {{"80", "60", "40", "5"}}, kColoursBreak2Spin, true, 1, "61.000"},
      {"break 2 up onto break 1: one below it",
       {{"80", "79.5", "40", "5"}},
       kColoursBreak2Spin,
       true,
       1,
       "79.000"},
      {"break 2 down", {{"80", "60", "40", "5"}}, kColoursBreak2Spin, false, 1, "59.000"},
      {"break 2 down onto break 3: one above it",
       {{"80", "40.5", "40", "5"}},
       kColoursBreak2Spin,
       false,
       1,
       "41.000"},
      {"break 3 up onto break 2: one below it",
       {{"80", "60", "59.2", "5"}},
       kColoursBreak3Spin,
       true,
       2,
       "59.000"},
      {"break 3 down has no floor", {{"80", "60", "-40", "5"}}, kColoursBreak3Spin, false, 2, "-41.000"},
      {"text that is no number counts as 0",
       {{"80", "abc", "40", "5"}},
       kColoursBreak2Spin,
       true,
       1,
       "1.000"},
      {"dot size up", {{"80", "60", "40", "5"}}, kColoursDotSizeSpin, true, 3, "6"},
      {"dot size up stops at 50", {{"80", "60", "40", "50"}}, kColoursDotSizeSpin, true, 3, "50"},
      {"dot size down", {{"80", "60", "40", "5"}}, kColoursDotSizeSpin, false, 3, "4"},
      {"dot size down stops at 1", {{"80", "60", "40", "1"}}, kColoursDotSizeSpin, false, 3, "1"},
      {"no dot size: up gives 1", {{"80", "60", "40", "abc"}}, kColoursDotSizeSpin, true, 3, "1"},
  };
  for (const Case& c : cases) {
    const ColoursEdits after = StepColoursEdit(c.before, c.spin, c.up);
    for (int e = 0; e < 4; ++e) {
      EXPECT_EQ(after.text[e], e == c.edit ? std::string(c.after) : c.before.text[e])
          << c.legend << " edit " << e;
    }
  }
  // Checked after all the cases to show that stepping changes only the texts, never the held
  // style.
  EXPECT_EQ(gViews.plotStyle.powerBreak[0], 80.0f);  // stepping keeps nothing
}

TEST_F(ColoursBoxTest, OkRefusesABadSequenceOrDotSize) {
  // Breaks must fall strictly, be finite and lie within -1000 to 1000 inclusive. The dot size must
  // be a whole number from 1 to 50 with nothing else in the text. The sequence is checked first,
  // so a case that breaks both rules shows only the sequence message.
  struct Case {
    const char* legend;
    ColoursEdits edits;
    const char* message;
  } cases[] = {
      {"break 1 equal to break 2", {{"60", "60", "40", "5"}}, "Error in number sequance"},
      {"break 3 equal to break 2", {{"80", "60", "60", "5"}}, "Error in number sequance"},
      {"rising breaks", {{"40", "60", "80", "5"}}, "Error in number sequance"},
      {"not a number", {{"nan", "60", "40", "5"}}, "Error in number sequance"},
      {"infinity", {{"inf", "60", "40", "5"}}, "Error in number sequance"},
      {"beyond a float", {{"80", "60", "-1e39", "5"}}, "Error in number sequance"},
      {"a float, but far beyond 1000", {{"1e30", "60", "40", "5"}}, "Error in number sequance"},
      {"just above 1000", {{"1000.001", "60", "40", "5"}}, "Error in number sequance"},
      {"just below -1000", {{"80", "60", "-1000.001", "5"}}, "Error in number sequance"},
      {"dot size 0", {{"80", "60", "40", "0"}}, "Invalid dot size\n(Range 1 - 50)"},
      {"dot size 51", {{"80", "60", "40", "51"}}, "Invalid dot size\n(Range 1 - 50)"},
      {"dot size with junk", {{"80", "60", "40", "5x"}}, "Invalid dot size\n(Range 1 - 50)"},
      {"no dot size", {{"80", "60", "40", ""}}, "Invalid dot size\n(Range 1 - 50)"},
      {"sequence is checked first", {{"40", "60", "80", "0"}}, "Error in number sequance"},
  };
  for (const Case& c : cases) {
    // Forget clears the recorded calls, so each case's single message box is counted on its own.
    shell.Forget();
    EXPECT_FALSE(AcceptColoursBox(c.edits)) << c.legend;
    const auto messages = shell.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.legend;
    EXPECT_EQ(messages[0].text, c.message) << c.legend;
    EXPECT_EQ(messages[0].icon, Icon::Exclamation) << c.legend;
    EXPECT_EQ(messages[0].owner, Owner::ActiveDialog) << c.legend;
    EXPECT_TRUE(shell.Repaints().empty()) << c.legend;
  }
  // Nothing from a refused box reaches the held style or the settings file.
  EXPECT_EQ(gViews.plotStyle.powerBreak[0], 80.0f);
  EXPECT_EQ(gViews.plotStyle.dotSize, 5);
  EXPECT_EQ(SettingsText(), "");
}

TEST_F(ColoursBoxTest, OkTakesBreaksUpToOneThousandEitherWay) {
  // Both ends of the range are accepted, so the limit of 1000 is inclusive in either direction.
  ASSERT_TRUE(AcceptColoursBox({{"1000", "0", "-1000", "5"}}));
  EXPECT_EQ(SettingsText(),
            "[Plot]\nPower break 1=1000.000\nPower break 2=0.000\nPower break 3=-1000.000\nDot size=5\n");
}

TEST_F(ColoursBoxTest, OkKeepsWritesAndRepaints) {
  // Spaces around the dot size are accepted.
  ASSERT_TRUE(AcceptColoursBox({{"90.5", "60", "-12.25", " 50 "}}));
  EXPECT_EQ(gViews.plotStyle.powerBreak[0], 90.5f);
  EXPECT_EQ(gViews.plotStyle.powerBreak[1], 60.0f);
  EXPECT_EQ(gViews.plotStyle.powerBreak[2], -12.25f);
  EXPECT_EQ(gViews.plotStyle.dotSize, 50);
  EXPECT_EQ(SettingsText(),
            "[Plot]\nPower break 1=90.500\nPower break 2=60.000\nPower break 3=-12.250\nDot size=50\n");
  // Exactly one repaint is asked for, of the plot map, with the background erased.
  const auto repaints = shell.Repaints();
  ASSERT_EQ(repaints.size(), 1u);
  EXPECT_EQ(repaints[0].view, View::Plot);
  EXPECT_EQ(repaints[0].area, Area::PlotMap);
  EXPECT_TRUE(repaints[0].erase);
  EXPECT_TRUE(shell.Messages().empty());
}

}  // namespace
}  // namespace orvane
