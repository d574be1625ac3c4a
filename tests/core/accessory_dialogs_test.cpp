// The AR3000A and differential-GPS dialogs: what they show, what OK accepts, stores and
// sends, and that declining to switch another mode off changes nothing.

#include <string>
#include <vector>

#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/ar3000a_settings.h"
#include "controller/gps_diff_settings.h"
#include "controller_dialog_fixture.h"
#include "data/settings_file.h"

namespace orvane {
namespace {

using Texts = std::vector<std::string>;

std::string Ar(const char* key) { return ReadSettingText("AR3000A", key, "-"); }

Ar3000aFields Defaults() {
  Ar3000aFields fields;
  fields.enabled = true;
  const char* frequency[4] = {"88.0", "89.0", "90.0", "91.0"};
  for (int c = 0; c < 4; ++c) {
    fields.frequency[c] = frequency[c];
    fields.mode[c] = 1;  // WFM
  }
  return fields;
}

using AccessoryDialogsTest = test::ControllerDialogTest;

TEST_F(AccessoryDialogsTest, Ar3000aOpensWithTheStoredSettings) {
  Ar3000aFields shown = OpenAr3000aBox();
  EXPECT_FALSE(shown.enabled);
  EXPECT_EQ(
      shown.frequency[0] + " " + shown.frequency[1] + " " + shown.frequency[2] + " " + shown.frequency[3],
      "88.0 89.0 90.0 91.0");
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(shown.mode[c], 1) << "WFM";
    EXPECT_FALSE(shown.attenuator[c]);
  }
  EXPECT_EQ(shown.baudRate, 0) << "4800";

  WriteSetting("AR3000A", "Enable AR3000A mode", "1");
  WriteSetting("AR3000A", "Ch1 Mode", "lsb");
  WriteSetting("AR3000A", "Ch2 Mode", "FM");  // not an entry
  WriteSetting("AR3000A", "Ch3 Mode", "CW");
  WriteSetting("AR3000A", "Ch3 Att on", "1");
  WriteSetting("AR3000A", "Ch4 Freq", "145.5");
  WriteSetting("AR3000A", "Baud Rate", "9600");
  shown = OpenAr3000aBox();
  EXPECT_TRUE(shown.enabled);
  EXPECT_EQ(shown.mode[0], 3);
  EXPECT_EQ(shown.mode[1], 1) << "an unknown mode shows the default";
  EXPECT_EQ(shown.mode[2], 5);
  EXPECT_TRUE(shown.attenuator[2]);
  EXPECT_EQ(shown.frequency[3], "145.5");
  EXPECT_EQ(shown.baudRate, 1);
  WriteSetting("AR3000A", "Baud Rate", "19200");
  EXPECT_EQ(OpenAr3000aBox().baudRate, 0) << "an unknown rate shows 4800";
}

TEST_F(AccessoryDialogsTest, Ar3000aOkSendsTheChannelListThenScanning) {
  OpenPort();
  SetState(STATE_VSX_MODE);
  WriteSetting("VSX3300", "Enable VSX3300 mode", "1");
  shell.AnswerNext(Answer::Yes);
  ASSERT_TRUE(AcceptAr3000aBox(Defaults()));
  EXPECT_EQ(Received(), (Texts{"AC T88.0W,T89.0W,T90.0W,T91.0W,4800", "AS 1"}));
  EXPECT_EQ(shell.Messages().size(), 1u) << "asked once";
  EXPECT_TRUE(TestState(STATE_AR3000A_MODE));
  EXPECT_FALSE(TestState(STATE_VSX_MODE));
  EXPECT_EQ(ReadSettingText("VSX3300", "Enable VSX3300 mode", "-"), "0");
  EXPECT_EQ(Ar("Enable AR3000A mode") + " " + Ar("Baud Rate") + " " + Ar("Ch4 Freq") + " " + Ar("Ch4 Mode") +
                " " + Ar("Ch4 Att on"),
            "1 4800 91.0 WFM 0");

  Ar3000aFields mixed = Defaults();
  mixed.frequency[0] = " 7.1 ";
  mixed.mode[0] = 5;
  mixed.frequency[1] = "145.5";
  mixed.mode[1] = 3;
  mixed.attenuator[1] = true;
  mixed.frequency[3] = "2036";
  mixed.mode[3] = 0;
  mixed.baudRate = 1;
  ASSERT_TRUE(AcceptAr3000aBox(mixed));
  EXPECT_EQ(Received(), (Texts{"AC T7.1C,R145.5L,T90.0W,T2036N,9600", "AS 1"}));
  EXPECT_EQ(Ar("Ch1 Freq") + " " + Ar("Ch1 Mode") + " " + Ar("Ch2 Att on") + " " + Ar("Ch2 Mode"),
            "7.1 CW 1 LSB");

  Ar3000aFields off = Defaults();
  off.enabled = false;
  ASSERT_TRUE(AcceptAr3000aBox(off));
  EXPECT_EQ(Received(), Texts{"AS 0"});
  EXPECT_FALSE(TestState(STATE_AR3000A_MODE));
  EXPECT_EQ(Ar("Enable AR3000A mode"), "0");
  EXPECT_TRUE(shell.Status().empty());
}

TEST_F(AccessoryDialogsTest, Ar3000aRefusesFrequenciesTheReceiverCannotTake) {
  OpenPort();
  struct Row {
    const char* legend;
    int channel;  // 0-based
    const char* typed;
  } rows[] = {
      {"empty", 0, ""},
      {"blank", 1, "   "},
      {"words", 2, "ninety"},
      {"decimal comma", 3, "145,5"},
      {"trailing junk", 0, "88.0MHz"},
      {"negative", 1, "-88"},
      {"signed", 2, "+88"},
      {"below 100 kHz", 3, "0.09"},
      {"above 2036 MHz", 0, "2036.000001"},
      {"two points", 1, "1.2.3"},
      {"only a point", 2, "."},
      {"longer than the field", 3, "145.500000000000000000000000000000"},
  };
  const std::string before = SettingsText();
  for (const Row& row : rows) {
    shell.Forget();
    Ar3000aFields fields = Defaults();
    fields.frequency[row.channel] = row.typed;
    EXPECT_FALSE(AcceptAr3000aBox(fields)) << row.legend;
    EXPECT_EQ(OnlyBox(), "Invalid frequency for channel " + std::to_string(row.channel + 1) +
                             "\nEnter a frequency from 0.1 to 2036 MHz.")
        << row.legend;
    EXPECT_EQ(shell.Messages().at(0).icon, Icon::Stop) << row.legend;
    EXPECT_EQ(SettingsText(), before) << row.legend;
  }
  EXPECT_EQ(Received(), Texts{});
}

TEST_F(AccessoryDialogsTest, Ar3000aRefusesAListTooLongForOneFrame) {
  OpenPort();
  // Four 32-character frequencies: "AC ", 4 x (1 + 32 + 1 + 1) and "4800" make 147
  // characters, 25 more than a frame carries.
  Ar3000aFields fields = Defaults();
  for (std::string& frequency : fields.frequency) frequency = "145." + std::string(28, '0');
  const std::string before = SettingsText();
  EXPECT_FALSE(AcceptAr3000aBox(fields));
  EXPECT_EQ(OnlyBox(),
            "The AR3000A configuration is too long to send to the controller.\nShorten the frequencies by 25 "
            "characters in all.");
  EXPECT_EQ(SettingsText(), before);
  EXPECT_EQ(Received(), Texts{});

  // 103 characters of frequencies make a body of exactly 122: it goes out whole.
  shell.Forget();
  const std::string f26 = "145." + std::string(22, '0');
  const std::string f25 = "145." + std::string(21, '0');
  fields.frequency[0] = fields.frequency[1] = fields.frequency[2] = f26;
  fields.frequency[3] = f25;
  ASSERT_TRUE(AcceptAr3000aBox(fields)) << OnlyBox();
  const std::string body = "AC T" + f26 + "W,T" + f26 + "W,T" + f26 + "W,T" + f25 + "W,4800";
  ASSERT_EQ(body.size(), 122u);
  EXPECT_EQ(peer.ReadBytes(test::PtyPeer::Frame(body).size()), test::PtyPeer::Frame(body));
  EXPECT_EQ(Received(), Texts{"AS 1"});
}

TEST_F(AccessoryDialogsTest, Ar3000aDeclinedChangesNothing) {
  OpenPort();
  SetState(STATE_VSX_MODE);
  const std::string before = SettingsText();
  shell.AnswerNext(Answer::No);
  EXPECT_FALSE(AcceptAr3000aBox(Defaults()));
  EXPECT_EQ(OnlyBox(), "Enabling AR3000A scan mode will disable VSX3300 mode.\nDo you want to continue?");
  EXPECT_EQ(SettingsText(), before) << "the next start must not find two modes enabled";
  EXPECT_TRUE(TestState(STATE_VSX_MODE));
  EXPECT_FALSE(TestState(STATE_AR3000A_MODE));
  EXPECT_EQ(Received(), Texts{});
}

TEST_F(AccessoryDialogsTest, Ar3000aWithThePortClosedShowsTheErrorLine) {
  ASSERT_TRUE(AcceptAr3000aBox(Defaults()));
  EXPECT_EQ(shell.Status(), Texts{"<< Error setting AR3000A configuration >>"});
  EXPECT_FALSE(TestState(STATE_AR3000A_MODE)) << "the mode changes only once the controller has it";
  EXPECT_EQ(Ar("Enable AR3000A mode"), "1");
}

TEST_F(AccessoryDialogsTest, Ar3000aWithNothingStoredSendsWhatTheDialogShows) {
  OpenPort();
  WriteSetting("AR3000A", "Enable AR3000A mode", "1");
  ASSERT_TRUE(ApplyAr3000aMode());
  EXPECT_EQ(Received(), (Texts{"AC T88.0W,T89.0W,T90.0W,T91.0W,4800", "AS 1"}));
}

TEST_F(AccessoryDialogsTest, EnablingAModeAsksAboutEachModeItSwitchesOff) {
  struct Row {
    AccessoryMode enabling;
    uint32_t on;
    const char* question;
  } rows[] = {
      {AccessoryMode::Vsx3300, STATE_AR3000A_MODE,
       "Enabling VSX3300 mode will disable AR3000A scan mode.\nDo you want to continue?"},
      {AccessoryMode::Vsx3300, STATE_GPS_DIFF_MODE,
       "Enabling VSX3300 mode will disable GPS differential mode.\nDo you want to continue?"},
      {AccessoryMode::Ar3000a, STATE_VSX_MODE,
       "Enabling AR3000A scan mode will disable VSX3300 mode.\nDo you want to continue?"},
      {AccessoryMode::Ar3000a, STATE_GPS_DIFF_MODE,
       "Enabling AR3000A scan mode will disable GPS differential mode.\nDo you want to continue?"},
      {AccessoryMode::GpsDiff, STATE_AR3000A_MODE,
       "Enabling GPS differential mode will disable AR3000A scan mode.\nDo you want to continue?"},
      {AccessoryMode::GpsDiff, STATE_VSX_MODE,
       "Enabling GPS differential scan mode will disable VSX3300 mode.\nDo you want to continue?"},
  };
  for (const Row& row : rows) {
    gStateWord = row.on;
    shell.Forget();
    shell.AnswerNext(Answer::Yes);
    EXPECT_TRUE(ConfirmAccessorySwitch(row.enabling)) << row.question;
    ASSERT_EQ(shell.Messages().size(), 1u) << row.question;
    EXPECT_EQ(shell.Messages()[0].text, row.question);
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(shell.Messages()[0].buttons, Buttons::YesNo);
  }
}

TEST_F(AccessoryDialogsTest, GpsDiffOpensWithTheStoredSettings) {
  struct Row {
    const char* enable;
    const char* baud;
    bool enabled;
    int shown;
  } rows[] = {
      {nullptr, nullptr, false, 2},
      {"1", "1200", true, 0},
      {"0", "9600", false, 3},
      {"1", "38400", true, 2},
  };
  for (const Row& row : rows) {
    if (row.enable) WriteSetting("GPS Diff", "Enable GPS Diff mode", row.enable);
    if (row.baud) WriteSetting("GPS Diff", "Baud Rate", row.baud);
    const GpsDiffFields fields = OpenGpsDiffBox();
    EXPECT_EQ(fields.enabled, row.enabled) << (row.baud ? row.baud : "nothing stored");
    EXPECT_EQ(fields.baudRate, row.shown) << (row.baud ? row.baud : "nothing stored");
  }
}

TEST_F(AccessoryDialogsTest, GpsDiffOk) {
  OpenPort();
  struct Row {
    const char* legend;
    GpsDiffFields fields;
    uint32_t state;
    Answer answer;
    bool closes;
    Texts bodies;
    const char* stored;  // enable and baud rate; "- -" for nothing
    uint32_t stateAfter;
  } rows[] = {
      {"enabled at 9600", {true, 3}, 0, Answer::No, true, {"GD 1 9600"}, "1 9600", STATE_GPS_DIFF_MODE},
      {"enabled over VSX3300, agreed",
       {true, 0},
       STATE_VSX_MODE | STATE_VSX_INCREMENT,
       Answer::Yes,
       true,
       {"GD 1 1200"},
       "1 1200",
       STATE_GPS_DIFF_MODE | STATE_VSX_INCREMENT},
      {"enabled over the AR3000A, declined",
       {true, 0},
       STATE_AR3000A_MODE,
       Answer::No,
       false,
       {},
       "- -",
       STATE_AR3000A_MODE},
      {"disabled", {false, 1}, STATE_GPS_DIFF_MODE, Answer::No, true, {"GD 0 0"}, "0 2400", 0},
  };
  for (const Row& row : rows) {
    test::WriteWholeFile(gPaths.settingsFile, "");
    peer.UseAsPort();
    gStateWord = row.state;
    shell.Forget();
    if (row.state & (STATE_VSX_MODE | STATE_AR3000A_MODE)) shell.AnswerNext(row.answer);
    EXPECT_EQ(AcceptGpsDiffBox(row.fields), row.closes) << row.legend;
    EXPECT_EQ(Received(), row.bodies) << row.legend;
    EXPECT_EQ(ReadSettingText("GPS Diff", "Enable GPS Diff mode", "-") + " " +
                  ReadSettingText("GPS Diff", "Baud Rate", "-"),
              row.stored)
        << row.legend;
    EXPECT_EQ(gStateWord.load(), row.stateAfter) << row.legend;
  }
}

}  // namespace
}  // namespace orvane
