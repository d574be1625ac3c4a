/*
 * Checks the recording-settings dialog. ApplyRecordSettings either refuses a form with one
 * exclamation box, leaving the file, the held settings, the state bits and the views untouched, or
 * it writes six General keys to the settings file, sets the distance, autosave and averaging state
 * bits and holds the same numbers in gRecording.settings. CurrentRecordSettings turns the settings
 * in force back into form text, and a form's channel labels are cut to their field, copied into
 * gSurvey.channelName and followed by a listing repaint. Each test starts from seconds 5, metres
 * 500, autosave minutes 5 and default channel names; the table test also deletes the settings file
 * and resets the state word for each case.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app/record_settings.h"
#include "app/recording_engine.h"
#include "base/state_word.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

class RecordSettingsTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Seconds, metres and autosave minutes are the first, second and fourth fields, as the
    // comparisons below read them; the third is never checked here.
    gRecording.settings = {5, 500, 6371, 5};
    // Default names make channel 1 read Ch 1, as the opening-dialog test expects.
    ResetChannelNames();
  }
  // Labels start as the current channel names, so a form changes no label unless a test edits one.
  static RecordSettingsForm Form(bool distance, const char* seconds, const char* metres, bool autosave,
                                 const char* minutes, bool averaging) {
    RecordSettingsForm form;
    form.distance = distance;
    form.seconds = seconds;
    form.metres = metres;
    form.autosave = autosave;
    form.minutes = minutes;
    form.averaging = averaging;
    for (int c = 0; c < kChannels; ++c) form.label[c] = gSurvey.channelName[c];
    return form;
  }
  // Word n of a text of words separated by single spaces.
  static std::string Field(const std::string& words, int n) {
    std::size_t from = 0;
    for (int i = 0; i < n; ++i) from = words.find(' ', from) + 1;
    return words.substr(from, words.find(' ', from) - from);
  }
  // "Record Interval in Meters", "Record Interval Seconds", "Record Interval Meters",
  // "Autosave Enable", "Autosave Interval", "Averaging" as the file holds them.
  static std::string Written() {
    std::string keys;
    for (const char* key : {"Record Interval in Meters", "Record Interval Seconds", "Record Interval Meters",
                            "Autosave Enable", "Autosave Interval", "Averaging"}) {
      if (!keys.empty()) keys += ' ';
      keys += ReadSettingText("General", key, "-");
    }
    return keys;
  }
};

// Values of 0 or below, empty ones and a 20-digit negative one are stored as 1. Anything above the
// bound, with trailing letters or a decimal point, or a 24-digit positive value is refused with
// that field's message. With VSX mode on, a distance interval is refused before any text is read,
// so seconds of x still get the VSX message.
TEST_F(RecordSettingsTest, WhatOkStoresOrRefuses) {
  const std::string nothing = "- - - - - -";
  struct Case {
    const char* legend;
    bool vsxMode;
    RecordSettingsForm form;
    const char* refusal;  // nullptr: accepted
    std::string written;
  } cases[] = {
      {"time, every 10 s, autosave and averaging", false, Form(false, "10", "250", true, "15", true), nullptr,
       "0 10 250 1 15 1"},
      {"distance, both switches off", false, Form(true, "5", "500", false, "5", false), nullptr,
       "1 5 500 0 5 0"},
      {"0 seconds store 1", false, Form(false, "0", "500", false, "5", false), nullptr, "0 1 500 0 5 0"},
      {"empty seconds store 1", false, Form(false, "", "500", false, "5", false), nullptr, "0 1 500 0 5 0"},
      {"-5 seconds store 1", false, Form(false, "-5", "500", false, "5", false), nullptr, "0 1 500 0 5 0"},
      {"0 metres and 0 minutes store 1", false, Form(false, "5", "0", false, "0", false), nullptr,
       "0 5 1 0 1 0"},
      {"blanks around a number", false, Form(false, " 7 ", "500", false, "5", false), nullptr,
       "0 7 500 0 5 0"},
      {"a hugely negative number counts as 1", false,
       Form(false, "-99999999999999999999", "500", false, "5", false), nullptr, "0 1 500 0 5 0"},
      {"the upper bounds", false, Form(false, "86400", "100000", false, "1440", false), nullptr,
       "0 86400 100000 0 1440 0"},
      {"time with VSX3300 mode", true, Form(false, "5", "500", false, "5", false), nullptr, "0 5 500 0 5 0"},
      {"distance with VSX3300 mode", true, Form(true, "5", "500", false, "5", false),
       "A distance recording interval and VSX mode are incompatible.\nUse one or the other, but not both at "
       "once.",
       nothing},
      {"VSX3300 refusal comes first", true, Form(true, "x", "500", false, "5", false),
       "A distance recording interval and VSX mode are incompatible.\nUse one or the other, but not both at "
       "once.",
       nothing},
      {"seconds beyond a day", false, Form(false, "86401", "500", false, "5", false),
       "Invalid record interval\n(Range 1 - 86400 seconds)", nothing},
      {"seconds too long for any number", false,
       Form(false, "123456789012345678901234", "500", false, "5", false),
       "Invalid record interval\n(Range 1 - 86400 seconds)", nothing},
      {"seconds with trailing junk", false, Form(false, "5s", "500", false, "5", false),
       "Invalid record interval\n(Range 1 - 86400 seconds)", nothing},
      {"seconds with a decimal point", false, Form(false, "2.5", "500", false, "5", false),
       "Invalid record interval\n(Range 1 - 86400 seconds)", nothing},
      {"metres beyond 100 km", false, Form(true, "5", "100001", false, "5", false),
       "Invalid record interval\n(Range 1 - 100000 meters)", nothing},
      {"metres not a number", false, Form(true, "5", "abc", false, "5", false),
       "Invalid record interval\n(Range 1 - 100000 meters)", nothing},
      {"minutes beyond a day", false, Form(false, "5", "500", true, "1441", false),
       "Invalid autosave interval\n(Range 1 - 1440 minutes)", nothing},
      {"minutes not a number", false, Form(false, "5", "500", true, "five", false),
       "Invalid autosave interval\n(Range 1 - 1440 minutes)", nothing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    std::remove(gPaths.settingsFile.c_str());
    shell.Forget();
    // Assigning the whole word chooses VSX mode and also clears the switch bits left by the
    // previous case.
    gStateWord = c.vsxMode ? STATE_VSX_MODE : 0;
    // Restored for each case, so a refusal can be seen to leave seconds at 5.
    gRecording.settings = {5, 500, 6371, 5};
    EXPECT_EQ(ApplyRecordSettings(c.form), c.refusal == nullptr);
    EXPECT_EQ(Written(), c.written);
    if (c.refusal) {
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, c.refusal);
      EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
      EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
      // A refusal leaves the state word, the held seconds and the views as they were.
      EXPECT_EQ(gStateWord.load(), c.vsxMode ? STATE_VSX_MODE : 0u);
      EXPECT_EQ(gRecording.settings.intervalSeconds, 5);
      EXPECT_TRUE(shell.Repaints().empty());
      continue;
    }
    EXPECT_TRUE(shell.Messages().empty());
    // On acceptance each state bit follows its switch on the form.
    EXPECT_EQ(TestState(STATE_DISTANCE_INTERVAL), c.form.distance);
    EXPECT_EQ(TestState(STATE_AUTOSAVE), c.form.autosave);
    EXPECT_EQ(TestState(STATE_AVERAGING), c.form.averaging);
    // Memory holds the same clamped numbers as the file, namely written words 1, 2 and 4.
    const std::string held = std::to_string(gRecording.settings.intervalSeconds) + " " +
                             std::to_string(gRecording.settings.intervalMeters) + " " +
                             std::to_string(gRecording.settings.autosaveMinutes);
    EXPECT_EQ(held, Field(c.written, 1) + " " + Field(c.written, 2) + " " + Field(c.written, 4))
        << "held as written";
  }
}

// Numbers become their decimal text and each state bit becomes a switch. Autosave is off because
// SetState did not include it, and an edited channel name appears as its label.
TEST_F(RecordSettingsTest, TheDialogOpensWithTheSettingsInForce) {
  gRecording.settings = {12, 750, 6371, 30};
  SetState(STATE_DISTANCE_INTERVAL | STATE_AVERAGING);
  std::strcpy(gSurvey.channelName[2], "Field 3");
  const RecordSettingsForm form = CurrentRecordSettings();
  EXPECT_TRUE(form.distance);
  EXPECT_EQ(form.seconds, "12");
  EXPECT_EQ(form.metres, "750");
  EXPECT_FALSE(form.autosave);
  EXPECT_EQ(form.minutes, "30");
  EXPECT_TRUE(form.averaging);
  EXPECT_EQ(form.label[0], "Ch 1");
  EXPECT_EQ(form.label[2], "Field 3");
}

// A 40-byte label keeps 31 bytes. The 30 letters plus the two-byte letter would need 32, so that
// letter is dropped rather than split, leaving 30 letters. An empty label stays empty. One erased
// whole-listing repaint follows, and with no records nothing is marked changed.
TEST_F(RecordSettingsTest, ChannelLabelsAreCutToTheirFieldAndShownInTheListing) {
  RecordSettingsForm form = Form(false, "5", "500", false, "5", false);
  form.label[0] = "Vertical 100 MHz";
  form.label[1] = std::string(40, 'x');
  form.label[2] = std::string(30, 'a') + "\xC3\xA9";  // 32 bytes: the accented letter goes whole
  form.label[3] = "";
  ASSERT_TRUE(ApplyRecordSettings(form));
  EXPECT_STREQ(gSurvey.channelName[0], "Vertical 100 MHz");
  EXPECT_EQ(std::string(gSurvey.channelName[1]), std::string(31, 'x'));
  EXPECT_EQ(std::string(gSurvey.channelName[2]), std::string(30, 'a'));
  EXPECT_STREQ(gSurvey.channelName[3], "");
  ASSERT_EQ(shell.Repaints().size(), 1u);
  EXPECT_EQ(shell.Repaints()[0].view, View::Listing);
  EXPECT_EQ(shell.Repaints()[0].area, Area::Whole);
  EXPECT_TRUE(shell.Repaints()[0].erase);
  EXPECT_FALSE(TestState(STATE_CHANGED)) << "an empty store has nothing to save";
}

// With three records stored, OK with unchanged labels leaves the changed bit off, while renaming
// channel 2 sets it.
TEST_F(RecordSettingsTest, ANewLabelOnRecordedDataIsAChangeToSave) {
  gSurvey.records.count = 3;
  RecordSettingsForm form = Form(false, "5", "500", false, "5", false);
  ASSERT_TRUE(ApplyRecordSettings(form));
  EXPECT_FALSE(TestState(STATE_CHANGED)) << "the same labels change nothing";
  form.label[1] = "Horizontal";
  ASSERT_TRUE(ApplyRecordSettings(form));
  EXPECT_TRUE(TestState(STATE_CHANGED));
}

}  // namespace
}  // namespace orvane
