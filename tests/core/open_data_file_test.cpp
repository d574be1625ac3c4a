// Opening a data file, whatever named it: the Open dialog, the command line, or a later
// start that handed its file over. One routine opens it; a named file waits for the end of
// start-up and for the question about changed data.

#include <gtest/gtest.h>

#include <string>

#include "app/frame_commands.h"
#include "app/requested_file.h"
#include "app/shared_state.h"
#include "base/state_word.h"
#include "data/survey.h"
#include "expected_file.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

std::string Sample(const std::string& name) { return test::SampleDataPath("datafiles/" + name); }

class OpenDataFileTest : public test::CoreTest {
 protected:
  // A survey of two records attached to a file, not saved since they came.
  void ChangedSurvey() {
    SetDataFileName(TempPath("day1.DAT").c_str());
    gSurvey.records.count = 2;
    SetState(STATE_CHANGED);
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const auto& m : shell.Messages()) texts.push_back(m.text);
    return texts;
  }

  bool RepaintedWhole(View view) const {
    for (const auto& r : shell.Repaints())
      if (r.view == view && r.area == Area::Whole && r.erase) return true;
    return false;
  }
};

TEST_F(OpenDataFileTest, OpensReadableFilesAndLeavesAnEmptyDetachedSurveyOtherwise) {
  const std::string tooLong = "/" + std::string(300, 'n') + ".DAT";
  struct Case {
    const char* legend;
    std::string path;
    bool opened;
    int records;
    std::string title;
    std::string status;   // the last status text, "" when none is expected
    std::string message;  // the error box, "" when none
  } cases[] = {
      {"a whole 1.4 file", Sample("v1_4_city.DAT"), true, 21, "ORVANE [ v1_4_city.DAT ]",
       "Data read from file 'v1_4_city.DAT'", ""},
      {"a 1.2 file", Sample("v1_2_coast.DAT"), true, 10, "ORVANE [ v1_2_coast.DAT ]",
       "Data read from file 'v1_2_coast.DAT'", ""},
      {"a 1.0 file cut inside a record", Sample("bad_v1_0_cut_in_record.DAT"), true, 4,
       "ORVANE [ bad_v1_0_cut_in_record.DAT ]",
       "Data read from file 'bad_v1_0_cut_in_record.DAT', file cut short after 4 records", ""},
      {"a missing file", TempPath("missing.DAT"), false, 0, "ORVANE", "",
       "Error opening file\n'" + TempPath("missing.DAT") + "'"},
      {"a file of an unknown version", Sample("bad_v1_5_header.DAT"), false, 0, "ORVANE", "",
       "File '" + Sample("bad_v1_5_header.DAT") + "'\nIncorrect format"},
      {"a damaged file with a record count past the store's", Sample("bad_v1_2_count_20000.DAT"), false, 0,
       "ORVANE", "", "File '" + Sample("bad_v1_2_count_20000.DAT") + "'\nFile corrupted"},
      {"a name longer than the store holds", tooLong, false, 0, "ORVANE", "",
       "Error opening file\n'" + tooLong + "'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    ChangedSurvey();
    gSurvey.tags.count = 1;
    gSurvey.tags.recordIndex[0] = 1;
    gSurvey.header.startTime = 99;
    gViews.listing.topIndex = 1;
    shell.Forget();
    EXPECT_EQ(OpenDataFile(c.path.c_str()), c.opened);
    EXPECT_EQ(gSurvey.records.count, c.records);
    EXPECT_EQ(shell.Title(), c.title);
    EXPECT_EQ(std::string(gSurvey.dataFileName), c.opened ? c.path : "");
    EXPECT_FALSE(TestState(STATE_CHANGED));
    if (!c.opened) {
      // As after Clear: nothing of the earlier survey goes with the next records or a save.
      EXPECT_EQ(gSurvey.tags.count, 0);
      EXPECT_EQ(gSurvey.header.startTime, 0u);
    }
    if (!c.status.empty()) {
      EXPECT_EQ(shell.LastStatus(), c.status);
    }
    if (c.message.empty()) {
      EXPECT_TRUE(shell.Messages().empty());
    } else {
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, c.message);
      EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
      EXPECT_EQ(shell.Messages()[0].buttons, Buttons::Ok);
    }
    // Opened or not, the views show the store as it now is, from its top.
    EXPECT_EQ(gViews.listing.topIndex, 0);
    for (View view : {View::Listing, View::Plot, View::Chart}) EXPECT_TRUE(RepaintedWhole(view));
    EXPECT_EQ(shell.TagsRebuilds(), 1);
  }
}

// A 1.3 file that ends inside its sixth record: the five whole ones are offered. Taken,
// they are unsaved and attached to no file, so that Save asks for a name and never writes
// over the damaged file.
TEST_F(OpenDataFileTest, ADamagedFileOffersItsWholeRecordsAsUnsavedData) {
  const std::string path = Sample("bad_v1_3_cut_in_record.DAT");
  for (Answer answer : {Answer::No, Answer::Yes}) {
    const bool yes = answer == Answer::Yes;
    SCOPED_TRACE(yes ? "Yes: the whole records" : "No: the store stays empty");
    ChangedSurvey();
    shell.Forget();
    shell.AnswerNext(answer);
    EXPECT_EQ(OpenDataFile(path.c_str()), yes);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"File '" + path +
                                       "' is damaged.\nRead the 5 whole records before the damage?"});
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(shell.Messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(gSurvey.records.count, yes ? 5 : 0);
    EXPECT_EQ(std::string(gSurvey.dataFileName), "");
    EXPECT_EQ(shell.Title(), "ORVANE");
    EXPECT_EQ(TestState(STATE_CHANGED), yes);
  }
  shell.Forget();
  SaveCommand();
  ASSERT_EQ(shell.FileDialogs().size(), 1u) << "Save acts as Save As";
  EXPECT_TRUE(shell.FileDialogs()[0].save);
}

TEST_F(OpenDataFileTest, ANamedFileWaitsForTheEndOfStartUp) {
  RequestDataFile(Sample("v1_3_valley.DAT").c_str());
  ResetSharedState();  // the frame's initialisation keeps the file named on the command line
  OpenRequestedFile();
  EXPECT_EQ(gSurvey.records.count, 0) << "start-up is not over";
  StartupOver();
  EXPECT_EQ(gSurvey.records.count, 12);
  EXPECT_EQ(shell.Title(), "ORVANE [ v1_3_valley.DAT ]");
  EXPECT_TRUE(shell.Messages().empty()) << "nothing changed: no question";

  gSurvey.records.count = 0;
  OpenRequestedFile();
  EXPECT_EQ(gSurvey.records.count, 0) << "a file opens once";
}

TEST_F(OpenDataFileTest, AFileNamedLaterReplacesOneStillWaiting) {
  RequestDataFile(Sample("v1_3_valley.DAT").c_str());
  RequestDataFile(Sample("v1_1_ridge.DAT").c_str());
  StartupOver();
  EXPECT_EQ(shell.Title(), "ORVANE [ v1_1_ridge.DAT ]");
  EXPECT_EQ(gSurvey.records.count, 8);
}

TEST_F(OpenDataFileTest, ChangedDataIsOfferedForSavingFirst) {
  struct Case {
    const char* legend;
    Answer answer;
    bool saved;
  } cases[] = {{"answered No: the file opens, the changes go", Answer::No, false},
               {"answered Yes: saved, then the file opens", Answer::Yes, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    ResetSharedState();
    StartupOver();
    ChangedSurvey();
    std::remove(gSurvey.dataFileName);
    shell.Forget();
    shell.AnswerNext(c.answer);
    RequestDataFile(Sample("v1_4_city.DAT").c_str());
    OpenRequestedFile();
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Current data has changed\nSave data ?"});
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
    EXPECT_EQ(shell.Messages()[0].buttons, Buttons::YesNo);
    EXPECT_EQ(test::ReadWholeFile(TempPath("day1.DAT")).size(), c.saved ? 1223u + 2 * 18 : 0u);
    EXPECT_EQ(gSurvey.records.count, 21);
    EXPECT_EQ(shell.Title(), "ORVANE [ v1_4_city.DAT ]");
    EXPECT_FALSE(TestState(STATE_CHANGED));
  }
}

TEST_F(OpenDataFileTest, AFileNamedWhileRecordingIsNotOpened) {
  StartupOver();
  ChangedSurvey();
  SetState(STATE_RECORDING);
  RequestDataFile(Sample("v1_4_city.DAT").c_str());
  OpenRequestedFile();
  EXPECT_EQ(shell.LastStatus(), "Can not open a file while recording");
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(gSurvey.records.count, 2);
  EXPECT_TRUE(TestState(STATE_CHANGED));
  EXPECT_EQ(std::string(gSurvey.dataFileName), TempPath("day1.DAT"));

  ClearState(STATE_RECORDING);
  OpenRequestedFile();
  EXPECT_EQ(gSurvey.records.count, 2) << "dropped, not kept for later";
}

}  // namespace
}  // namespace orvane
