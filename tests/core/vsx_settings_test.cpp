// The VSX3300 dialog: what it shows, how its arrows step, and what OK and "Set inital
// channel now" accept, store and send.

#include <string>
#include <vector>

#include "app/frame_init.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/vsx_settings.h"
#include "controller_dialog_fixture.h"
#include "data/settings_file.h"

namespace orvane {
namespace {

using Texts = std::vector<std::string>;

// Reads a key from the VSX3300 section and falls back to "-", so a missing key shows up plainly in
// a comparison.
std::string Vsx(const char* key) { return ReadSettingText("VSX3300", key, "-"); }

// The five VSX3300 keys: enable, initial channel, number, increment, RF channel.
std::string VsxKeys() {
  // Joins the five values in this fixed order with single spaces, matching the `keys` strings of
  // the OK rows, for example "1 3 12 1 2".
  return Vsx("Enable VSX3300 mode") + " " + Vsx("Inital channel") + " " + Vsx("Number of channels") + " " +
         Vsx("Incriment channel") + " " + Vsx("Input channel");
}

// Opens the controller port before each test, so the commands the dialog sends can be read back
// with `Received()`. Tests that need a closed port close it themselves.
class VsxSettingsTest : public test::ControllerDialogTest {
 protected:
  void SetUp() override {
    ControllerDialogTest::SetUp();
    OpenPort();
  }
};

// The Enable tick follows `STATE_VSX_MODE` in the state word, not the stored key: a stored "1"
// with state 0 shows unticked. The stepping tick follows `STATE_VSX_INCREMENT`.
TEST_F(VsxSettingsTest, OpeningShowsTheModeTheProgramIsIn) {
  struct Row {
    const char* legend;
    const char* storedEnable;  // nullptr: no key
    uint32_t state;
    bool shownEnabled;
    bool shownIncrement;
  } rows[] = {
      {"a port open enabled it with nothing stored", nullptr, STATE_VSX_MODE, true, false},
      {"stored on, but switched off by another mode", "1", 0, false, false},
      {"stored off and off", "0", 0, false, false},
      {"stepping on", "1", STATE_VSX_MODE | STATE_VSX_INCREMENT, true, true},
  };
  for (const Row& row : rows) {
    if (row.storedEnable) WriteSetting("VSX3300", "Enable VSX3300 mode", row.storedEnable);
    gStateWord = row.state;
    const VsxFields fields = OpenVsxBox();
    EXPECT_EQ(fields.enabled, row.shownEnabled) << row.legend;
    EXPECT_EQ(fields.increment, row.shownIncrement) << row.legend;
  }
  // The stored initial channel shows as two digits ("07"). The channel count 12 shows as is, and
  // the 0-based input channel 2 shows 1-based as "3".
  WriteSetting("VSX3300", "Inital channel", "7");
  gAccessory = {12, 2};
  const VsxFields fields = OpenVsxBox();
  EXPECT_EQ(fields.initialChannel + " " + fields.channelCount + " " + fields.inputChannel, "07 12 3");
}

TEST_F(VsxSettingsTest, AFirstPortOpenStoresTheModeItEnabled) {
  // The first port open sends the five listed command bodies and stores the enable key as "1", so
  // the dialog then opens ticked.
  ASSERT_TRUE(HandleFrameRequest(3));
  EXPECT_EQ(Received(), (Texts{"MS 1", "MN 10", "MC 1", "MI 1", "OP 1"}));
  EXPECT_EQ(Vsx("Enable VSX3300 mode"), "1");
  EXPECT_TRUE(OpenVsxBox().enabled);
}

// The initial channel steps between 1 and the count, in two digits, and an empty edit steps to
// "01". The count steps between the initial channel and 99 and never below 1. The RF channel steps
// from 1 to 4. With a count typed above 99, the initial channel still stops at 99.
TEST_F(VsxSettingsTest, ArrowsStepWithinTheirLimits) {
  struct Row {
    const char* legend;
    void (*step)(VsxFields&, int);
    int by;
    VsxFields before;
    const char* after;  // initial, count, RF channel
  } rows[] = {
      {"initial up", StepInitialChannel, 1, {false, "04", "10", false, "1"}, "05 10 1"},
      {"initial stops at the count", StepInitialChannel, 1, {false, "10", "10", false, "1"}, "10 10 1"},
      {"initial down", StepInitialChannel, -1, {false, "04", "10", false, "1"}, "03 10 1"},
      {"initial stops at 1", StepInitialChannel, -1, {false, "01", "10", false, "1"}, "01 10 1"},
      {"initial from an empty edit", StepInitialChannel, 1, {false, "", "10", false, "1"}, "01 10 1"},
      {"initial above a count of 99 typed larger",
       StepInitialChannel,
       1,
       {false, "99", "150", false, "1"},
       "99 150 1"},
      {"count up", StepChannelCount, 1, {false, "01", "10", false, "1"}, "01 11 1"},
      {"count stops at 99", StepChannelCount, 1, {false, "01", "99", false, "1"}, "01 99 1"},
      {"count down", StepChannelCount, -1, {false, "01", "10", false, "1"}, "01 09 1"},
      {"count stops at the initial channel",
       StepChannelCount,
       -1,
       {false, "07", "07", false, "1"},
       "07 07 1"},
      {"count stops at 1", StepChannelCount, -1, {false, "00", "01", false, "1"}, "00 01 1"},
      {"RF channel up", StepInputChannel, 1, {false, "01", "10", false, "3"}, "01 10 4"},
      {"RF channel stops at 4", StepInputChannel, 1, {false, "01", "10", false, "4"}, "01 10 4"},
      {"RF channel stops at 1", StepInputChannel, -1, {false, "01", "10", false, "1"}, "01 10 1"},
  };
  // The rows are not const because each step function edits `row.before` in place.
  for (Row& row : rows) {
    row.step(row.before, row.by);
    EXPECT_EQ(row.before.initialChannel + " " + row.before.channelCount + " " + row.before.inputChannel,
              row.after)
        << row.legend;
  }
}

// OK stores the fields, then sends the configuration. The initial channel is stored without its
// leading zero ("03" becomes 3). The count is clamped to 1 to 99 both when stored and when sent.
// The RF channel is clamped to 4, stored 1-based and held 0-based in `gAccessory` (7 stores 4 and
// holds 3). Unticking sends only "MS 0" but still stores every field.
TEST_F(VsxSettingsTest, OkStoresTheFieldsThenConfiguresTheController) {
  struct Row {
    const char* legend;
    VsxFields typed;
    const char* keys;  // VsxKeys() afterwards
    Texts bodies;
    int count;
    int rfChannel;  // 0-based, in memory
  } rows[] = {
      {"enabled with stepping",
       {true, "03", "12", true, "2"},
       "1 3 12 1 2",
       {"MS 1", "MN 12", "MC 3", "MI 1"},
       12,
       1},
      {"enabled without stepping",
       {true, "1", "10", false, "1"},
       "1 1 10 0 1",
       {"MS 1", "MN 10", "MC 1", "MI 0"},
       10,
       0},
      {"number above 99 is 99",
       {true, "5", "150", false, "1"},
       "1 5 99 0 1",
       {"MS 1", "MN 99", "MC 5", "MI 0"},
       99,
       0},
      {"number 0 is 1", {true, "1", "0", false, "1"}, "1 1 1 0 1", {"MS 1", "MN 1", "MC 1", "MI 0"}, 1, 0},
      {"RF channel above 4 is 4",
       {true, "1", "10", false, "7"},
       "1 1 10 0 4",
       {"MS 1", "MN 10", "MC 1", "MI 0"},
       10,
       3},
      {"disabled", {false, "02", "10", true, "1"}, "0 2 10 1 1", {"MS 0"}, 10, 0},
  };
  for (const Row& row : rows) {
    // Each row starts with a clear state word and no recorded shell calls, so the state bits and
    // repaints checked belong to this row alone.
    gStateWord = 0;
    shell.Forget();
    ASSERT_TRUE(AcceptVsxBox(row.typed)) << row.legend << ": " << OnlyBox();
    EXPECT_EQ(VsxKeys(), row.keys) << row.legend;
    EXPECT_EQ(Received(), row.bodies) << row.legend;
    EXPECT_EQ(TestState(STATE_VSX_MODE), row.typed.enabled) << row.legend;
    EXPECT_EQ(TestState(STATE_VSX_INCREMENT), row.typed.increment) << row.legend;
    EXPECT_EQ(gAccessory.vsxChannelCount, row.count) << row.legend;
    EXPECT_EQ(gAccessory.vsxInputChannel, row.rfChannel) << row.legend;
    EXPECT_TRUE(shell.Status().empty()) << row.legend;
    ASSERT_FALSE(shell.Repaints().empty()) << row.legend;
    EXPECT_EQ(shell.Repaints().back().view, View::Listing) << row.legend;
  }
}

// Every refusal shows exactly one box, stores nothing, leaves the state word as it was and sends
// nothing. The initial channel's range uses the clamped count, so 150 gives "1 to 99". A distance
// interval in use gives an Exclamation box. An active AR3000A or differential GPS mode asks a
// Question, and answering No refuses.
TEST_F(VsxSettingsTest, OkRefusesAndChangesNothing) {
  struct Row {
    const char* legend;
    VsxFields typed;
    uint32_t state;
    const char* message;  // nullptr: a question answered No
    Icon icon;
  } rows[] = {
      {"initial channel above the number",
       {true, "11", "10", true, "1"},
       0,
       "Invalid initial channel\nChoose a channel from 1 to 10.",
       Icon::Stop},
      {"initial channel 0",
       {false, "0", "10", true, "1"},
       0,
       "Invalid initial channel\nChoose a channel from 1 to 10.",
       Icon::Stop},
      {"initial channel with junk",
       {true, "3a", "10", true, "1"},
       0,
       "Invalid initial channel\nChoose a channel from 1 to 10.",
       Icon::Stop},
      {"initial channel above a clamped number",
       {true, "120", "150", true, "1"},
       0,
       "Invalid initial channel\nChoose a channel from 1 to 99.",
       Icon::Stop},
      {"empty number",
       {true, "1", "", true, "1"},
       0,
       "Invalid number of channels\nChoose a number from 1 to 99.",
       Icon::Stop},
      {"number in words",
       {true, "1", "ten", true, "1"},
       0,
       "Invalid number of channels\nChoose a number from 1 to 99.",
       Icon::Stop},
      {"RF channel with junk",
       {true, "1", "10", true, "2nd"},
       0,
       "Invalid VSX3300 channel\nChoose a channel from 1 to 4.",
       Icon::Stop},
      {"distance interval in use",
       {true, "1", "10", true, "1"},
       STATE_DISTANCE_INTERVAL,
       "VSX mode and a distance recording interval are incompatible.\nUse one or the other, but not both at "
       "once.",
       Icon::Exclamation},
      {"switching the AR3000A off declined",
       {true, "1", "10", true, "1"},
       STATE_AR3000A_MODE,
       nullptr,
       Icon::Question},
      {"switching differential GPS off declined",
       {true, "1", "10", true, "1"},
       STATE_GPS_DIFF_MODE,
       nullptr,
       Icon::Question},
  };
  // Storing the disabled key first makes it part of the snapshot that every row compares the
  // settings against.
  WriteSetting("VSX3300", "Enable VSX3300 mode", "0");
  const std::string before = SettingsText();
  for (const Row& row : rows) {
    gStateWord = row.state;
    shell.Forget();
    if (!row.message) shell.AnswerNext(Answer::No);
    EXPECT_FALSE(AcceptVsxBox(row.typed)) << row.legend;
    const auto boxes = shell.Messages();
    ASSERT_EQ(boxes.size(), 1u) << row.legend;
    if (row.message) {
      EXPECT_EQ(boxes[0].text, row.message) << row.legend;
    }
    EXPECT_EQ(boxes[0].icon, row.icon) << row.legend;
    EXPECT_EQ(SettingsText(), before) << row.legend;
    EXPECT_EQ(gStateWord.load(), row.state) << row.legend;
    EXPECT_TRUE(shell.Status().empty()) << row.legend;
  }
  // Across all the refused rows no command reached the controller and the channel count remained
  // 10.
  EXPECT_EQ(Received(), Texts{}) << "nothing reached the controller";
  EXPECT_EQ(gAccessory.vsxChannelCount, 10);
}

// Answering Yes clears `STATE_AR3000A_MODE` and stores that mode's enable key as "0". The question
// is asked once, and the VSX configuration is then sent.
TEST_F(VsxSettingsTest, SwitchingAnotherModeOffWhenAgreed) {
  SetState(STATE_AR3000A_MODE);
  WriteSetting("AR3000A", "Enable AR3000A mode", "1");
  shell.AnswerNext(Answer::Yes);
  ASSERT_TRUE(AcceptVsxBox({true, "02", "05", false, "1"}));
  EXPECT_EQ(shell.Messages().at(0).text,
            "Enabling VSX3300 mode will disable AR3000A scan mode.\nDo you want to continue?");
  EXPECT_EQ(shell.Messages().size(), 1u) << "asked once, not again when the configuration goes out";
  EXPECT_EQ(Received(), (Texts{"MS 1", "MN 5", "MC 2", "MI 0"}));
  EXPECT_TRUE(TestState(STATE_VSX_MODE));
  EXPECT_FALSE(TestState(STATE_AR3000A_MODE));
  EXPECT_EQ(ReadSettingText("AR3000A", "Enable AR3000A mode", "-"), "0");
}

// With the port closed, OK still succeeds and stores the fields, and only the error line shows the
// failed send.
TEST_F(VsxSettingsTest, WithThePortClosedTheErrorLineIsShownAndTheSettingsKept) {
  CloseControllerPort();
  shell.Forget();
  ASSERT_TRUE(AcceptVsxBox({true, "04", "10", true, "1"}));
  EXPECT_EQ(shell.Status(), Texts{"<< Error setting VSX3300 configuration >>"});
  EXPECT_EQ(VsxKeys(), "1 4 10 1 1");
}

// Set initial channel now sends only the channel selection and shows a status line. It does
// nothing while the mode is unticked, checks the same range as OK and stores nothing.
TEST_F(VsxSettingsTest, SetInitialChannelNow) {
  struct Row {
    const char* legend;
    VsxFields typed;
    Texts bodies;
    Texts status;
    const char* box;
  } rows[] = {
      {"selects the typed input", {true, "05", "10", false, "1"}, {"MC 5"}, {"VSX3300 channel set to 5"}, ""},
      {"only with the mode ticked", {false, "05", "10", false, "1"}, {}, {}, ""},
      {"not beyond the number",
       {true, "11", "10", false, "1"},
       {},
       {},
       "Invalid initial channel\nChoose a channel from 1 to 10."},
      {"not an input",
       {true, "x", "10", false, "1"},
       {},
       {},
       "Invalid initial channel\nChoose a channel from 1 to 10."},
  };
  const std::string before = SettingsText();
  for (const Row& row : rows) {
    shell.Forget();
    SetVsxChannelNow(row.typed);
    EXPECT_EQ(Received(), row.bodies) << row.legend;
    EXPECT_EQ(shell.Status(), row.status) << row.legend;
    EXPECT_EQ(OnlyBox(), row.box) << row.legend;
  }
  EXPECT_EQ(SettingsText(), before) << "nothing is stored";
  // With the port closed the call returns false and shows the channel error line in place of the
  // status.
  CloseControllerPort();
  shell.Forget();
  EXPECT_FALSE(SetVsxChannelNow({true, "05", "10", false, "1"}));
  EXPECT_EQ(shell.Status(), Texts{"<< Error setting VSX3300 channel >>"});
}

}  // namespace
}  // namespace orvane
