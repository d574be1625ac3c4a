/*
 * Tests the two checks run against a data file's stored calibration. CheckStoredCalibration
 * compares the calibration file names and the VSX input channel stored in the survey header with
 * the current settings. It asks per mismatch and returns true when it changed the header.
 * LoadStoredCalibration offers to load each stored file that differs from the current one and
 * warns about stored files that do not exist. Each check does nothing unless its state bit is set.
 * Queued shell answers are consumed in the order the questions are asked.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/recording_header.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "files/stored_calibration.h"
#include "test_environment.h"

namespace orvane {
namespace {

class StoredCalibrationTest : public test::CoreTest {
 protected:
  // Every test starts with a zeroed header and calibration table and input channel 0. All four
  // stored names are "Default.cal", which matches absent settings.
  void SetUp() override {
    CoreTest::SetUp();
    std::memset(&gSurvey.header, 0, sizeof gSurvey.header);
    std::memset(gCal, 0, sizeof gCal);
    gAccessory.vsxInputChannel = 0;
    for (int c = 0; c < 4; ++c) Store(c, "Default.cal");
  }
  // Writes the name kept in the data file's header, which is the stored side of each comparison.
  static void Store(int channel, const std::string& name) {
    std::snprintf(gSurvey.header.calFile[channel], kPathSize, "%s", name.c_str());
  }
  // Writes the current calibration setting, which is the side the user is asked to copy into the
  // header.
  static void Current(int channel, const std::string& name) {
    WriteSetting(keys::kCalibration, keys::kChannelFileName[channel], name.c_str());
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> texts;
    for (const auto& m : shell.Messages()) texts.push_back(m.text);
    return texts;
  }
};

TEST_F(StoredCalibrationTest, CheckAsksNothingWhenEverythingMatches) {
  SetState(STATE_CHECK_STORED_DATA);
  // No setting is written, yet nothing is asked, because an absent key reads as "Default.cal".
  EXPECT_FALSE(CheckStoredCalibration()) << "absent keys mean the bare \"Default.cal\"";
  EXPECT_TRUE(shell.Messages().empty());

  ClearState(STATE_CHECK_STORED_DATA);
  Store(0, "other.cal");
  gAccessory.vsxInputChannel = 3;
  // With the check bit cleared, a differing name and channel are left alone and the header keeps
  // "other.cal".
  EXPECT_FALSE(CheckStoredCalibration()) << "switched off";
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_STREQ(gSurvey.header.calFile[0], "other.cal");
}

TEST_F(StoredCalibrationTest, CheckFillsEmptyStoredNamesSilently) {
  SetState(STATE_CHECK_STORED_DATA);
  // Empty stored names are filled without a question: channel 2 from the absent default, channel 4
  // from its setting. The check still returns true because the header changed.
  Store(1, "");
  Store(3, "");
  Current(3, "/cal/four.cal");
  EXPECT_TRUE(CheckStoredCalibration());
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_STREQ(gSurvey.header.calFile[1], "Default.cal");
  EXPECT_STREQ(gSurvey.header.calFile[3], "/cal/four.cal");
}

TEST_F(StoredCalibrationTest, CheckAsksPerChannelWithDisplayNames) {
  SetState(STATE_CHECK_STORED_DATA);
  for (int c = 0; c < 4; ++c) {
    Current(c, "/cal/new" + std::to_string(c + 1) + ".cal");
    Store(c, "C:\\ORVANE\\old" + std::to_string(c + 1) + ".cal");
  }
  // Answers go to channels 1 to 4 in order. A Yes copies the full current path into the header,
  // and a No keeps the stored one.
  shell.AnswerNext(Answer::Yes);
  shell.AnswerNext(Answer::No);
  shell.AnswerNext(Answer::No);
  shell.AnswerNext(Answer::Yes);
  EXPECT_TRUE(CheckStoredCalibration());
  // Without STATE_SHOW_PATH the messages show only the last path part, for both '/' and '\\'
  // separators.
  EXPECT_EQ(Texts(),
            (std::vector<std::string>{
                "Current channel 1 calibration file\n'new1.cal'\ndoes not match the calibration filename\n"
                "'old1.cal'\nstored in the data file\n\nDo you want to update the data file?",
                "Current channel 2 calibration file\n'new2.cal'\ndoes not match the calibration filename\n"
                "'old2.cal'\nstored in the data file\n\nDo you want to update the data file?",
                "Current channel 3 calibration file\n'new3.cal'\ndoes not match the calibration filename\n"
                "'old3.cal'\nstored in the data file\n\nDo you want to update the data file?",
                "Current channel 4 calibration file\n'new4.cal'\ndoes not match the calibration filename\n"
                "'old4.cal'\nstored in the data file\n\nDo you want to update the data file?",
            }));
  for (const auto& m : shell.Messages()) {
    EXPECT_EQ(m.icon, Icon::Question);
    EXPECT_EQ(m.buttons, Buttons::YesNo);
    EXPECT_EQ(m.owner, Owner::Frame);
  }
  EXPECT_STREQ(gSurvey.header.calFile[0], "/cal/new1.cal");
  EXPECT_STREQ(gSurvey.header.calFile[1], "C:\\ORVANE\\old2.cal");
  EXPECT_STREQ(gSurvey.header.calFile[2], "C:\\ORVANE\\old3.cal");
  EXPECT_STREQ(gSurvey.header.calFile[3], "/cal/new4.cal");
}

TEST_F(StoredCalibrationTest, CheckShowsFullPathsWithShowPath) {
  SetState(STATE_CHECK_STORED_DATA | STATE_SHOW_PATH);
  Current(0, "/cal/a.cal");
  Store(0, "/old/a.cal");
  // Only the text matters here; with no answer queued the check reports no change.
  EXPECT_FALSE(CheckStoredCalibration());
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text,
            "Current channel 1 calibration file\n'/cal/a.cal'\ndoes not match the calibration filename\n"
            "'/old/a.cal'\nstored in the data file\n\nDo you want to update the data file?");
}

// Channels are shown counted from 1, so current channel 2 appears as [3] and stored 0 as [1].
TEST_F(StoredCalibrationTest, CheckAsksAboutTheInputChannel) {
  struct Case {
    const char* legend;
    Answer answer;
    int16_t stored;
    bool result;
  } cases[] = {
      {"yes: the current channel is stored", Answer::Yes, 2, true},
      {"no: the stored channel stays", Answer::No, 0, false},
  };
  for (const Case& c : cases) {
    shell.Forget();
    SetState(STATE_CHECK_STORED_DATA);
    gAccessory.vsxInputChannel = 2;
    gSurvey.header.inputChannel = 0;
    // Yes writes the current channel into the header and returns true; No keeps 0 and returns
    // false.
    shell.AnswerNext(c.answer);
    EXPECT_EQ(CheckStoredCalibration(), c.result) << c.legend;
    EXPECT_EQ(gSurvey.header.inputChannel, c.stored) << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u);
    EXPECT_EQ(shell.Messages()[0].text,
              "Current VSX3300 input channel [3]\ndoes not match the stored channel [1]\n in the data file"
              "\n\nDo you want to update the data file?");
  }
}

TEST_F(StoredCalibrationTest, CheckReportsANameChangeEvenWhenTheChannelIsDeclined) {
  SetState(STATE_CHECK_STORED_DATA);
  Store(2, "");
  gAccessory.vsxInputChannel = 1;
  // No answer is queued for the input-channel question, so the stored channel stays 0. The result
  // is still true because channel 3's empty name was filled.
  EXPECT_TRUE(CheckStoredCalibration());
  EXPECT_EQ(gSurvey.header.inputChannel, 0);
}

TEST_F(StoredCalibrationTest, LoadOffersOnlyDifferentFiles) {
  SetState(STATE_LOAD_STORED_DATA);
  // All stored names match the absent settings here, so nothing is offered.
  LoadStoredCalibration();
  EXPECT_TRUE(shell.Messages().empty());

  ClearState(STATE_LOAD_STORED_DATA);
  Store(0, TempPath("x.cal"));
  // With the load bit cleared, a stored name that differs from the setting still raises no
  // question.
  LoadStoredCalibration();
  EXPECT_TRUE(shell.Messages().empty()) << "switched off";
}

TEST_F(StoredCalibrationTest, LoadWarnsAboutMissingFiles) {
  SetState(STATE_LOAD_STORED_DATA);
  Store(1, TempPath("gone.cal"));
  Store(3, "C:\\ORVANE\\cal\\site.cal");
  LoadStoredCalibration();
  // Each missing file gets its own warning, named without its folder and numbered from 1; the
  // Windows-style path counts as missing too.
  EXPECT_EQ(Texts(), (std::vector<std::string>{
                         "Warning:\nOriginal calibration file \"gone.cal\"\nfor channel 2 does not exist",
                         "Warning:\nOriginal calibration file \"site.cal\"\nfor channel 4 does not exist",
                     }));
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
  // A warning leaves the channel's setting unwritten.
  EXPECT_EQ(ReadSettingText(keys::kCalibration, keys::kChannelFileName[1], "absent"), "absent");
}

TEST_F(StoredCalibrationTest, LoadReadsTheStoredFileWhenTheUserAgrees) {
  const std::string site = TempPath("site.cal");
  test::WriteWholeFile(site, std::string("[ORVANE - cal file v1.0]\0\x01\0\0\0\x05\0\0\0\0\0\x20\x41", 37));
  struct Case {
    const char* legend;
    Answer answer;
    const char* setting;
    float lookup;
  } cases[] = {
      {"no: nothing changes", Answer::No, "absent", 0.0f},
      {"yes: made current and loaded", Answer::Yes, nullptr, 10.0f},
  };
  for (const Case& c : cases) {
    shell.Forget();
    SetState(STATE_LOAD_STORED_DATA);
    Store(2, site);
    // The loop repeats without a new SetUp, so the No case must leave the setting absent and
    // gCal[2] still zeroed.
    shell.AnswerNext(c.answer);
    LoadStoredCalibration();
    ASSERT_FALSE(shell.Messages().empty());
    EXPECT_EQ(shell.Messages()[0].text,
              "Do you want to load original calibration\nfile \"site.cal\" for channel 3?");
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
    // A Yes stores the full path of the stored file as the channel's current calibration setting.
    EXPECT_EQ(ReadSettingText(keys::kCalibration, keys::kChannelFileName[2], "absent"),
              c.setting ? c.setting : site)
        << c.legend;
    // Only a Yes loads the file into gCal[2]; the test expects entry 200 to read 10 afterwards.
    EXPECT_EQ(gCal[2].lookup[200], c.lookup) << c.legend;
  }
}

}  // namespace
}  // namespace orvane
