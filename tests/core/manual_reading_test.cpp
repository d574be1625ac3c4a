/*
 * Checks how the manual reading dialog turns a typed form into the stored manual reading and what
 * it offers to fill that form with. AcceptManualReading parses and range-checks the form into
 * gReading.manual, or reports one refusal through the test shell. StoreRecord with the manual
 * source then appends that reading with the current GPS, input and freshness flags.
 * ManualReadingPrefill offers the current values, or, while averaging, the averages of the history
 * that PushHistory fills. Each test starts from the CoreTest fixture and sets gReading under its
 * lock, as the reader thread would.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/manual_reading.h"
#include "app/recording_engine.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/gps_status.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

// Tests share the shell double's message log, and gReading is the shared reading state.
// shell.Forget clears the log between cases.
class ManualReadingTest : public test::CoreTest {
 protected:
  static ManualReadingForm Form(const char* latitude, const char* longitude, const char* r1, const char* r2,
                                const char* r3, const char* r4) {
    ManualReadingForm form;
    form.latitude = latitude;
    form.longitude = longitude;
    form.reading[0] = r1;
    form.reading[1] = r2;
    form.reading[2] = r3;
    form.reading[3] = r4;
    return form;
  }
  // Prints the stored manual reading as six numbers separated by spaces, for comparison with a
  // case's expected text.
  static std::string Manual() {
    const ManualReading& m = gReading.manual;
    return std::to_string(m.latitude) + " " + std::to_string(m.longitude) + " " +
           std::to_string(m.reading[0]) + " " + std::to_string(m.reading[1]) + " " +
           std::to_string(m.reading[2]) + " " + std::to_string(m.reading[3]);
  }
  // Joins the form's six text fields the same way, so a prefill can be compared with a single
  // string.
  static std::string Shown(const ManualReadingForm& form) {
    return form.latitude + " " + form.longitude + " " + form.reading[0] + " " + form.reading[1] + " " +
           form.reading[2] + " " + form.reading[3];
  }
  // Three reading replies 10, 11, 13 on channel 1 and two positions, as the reader thread
  // pushes them while recording with averaging.
  static void PushReplies() {
    std::lock_guard guard(gReading.lock);
    for (uint8_t r : {10, 11, 13}) {
      gReading.current.reading[0] = r;
      PushHistory(HistoryPush::Readings);
    }
    for (int32_t lat : {-7, -4}) {
      gReading.current.latitude = lat;
      gReading.current.longitude = lat * 10;
      PushHistory(HistoryPush::Position);
    }
    gReading.current.reading[0] = 50;
    gReading.current.latitude = 1000;
    gReading.current.longitude = 2000;
  }
};

// The limits are milliseconds of arc: 324000000 / 3600000 is 90 degrees, and 648000000 is 180
// degrees. Positions must be whole integers within those limits, with blanks allowed around them.
// Readings must be integers, and out-of-range ones are clamped to 0..255. A refused form leaves
// gReading.manual as it was, "1 2 3 4 5 6", and posts exactly one message owned by the active
// dialog.
TEST_F(ManualReadingTest, WhatOkAcceptsOrRefuses) {
  const std::string before = "1 2 3 4 5 6";
  struct Case {
    const char* legend;
    ManualReadingForm form;
    const char* refusal;  // nullptr: accepted
    std::string manual;
  } cases[] = {
      {"south and east", Form("-121927680", "545570000", "112", "97", "0", "255"), nullptr,
       "-121927680 545570000 112 97 0 255"},
      {"readings beyond 0..255 are clamped", Form("0", "0", "300", "-1", "256", "99999999999999999999"),
       nullptr, "0 0 255 0 255 255"},
      {"the poles and the date line", Form("324000000", "-648000000", "1", "2", "3", "4"), nullptr,
       "324000000 -648000000 1 2 3 4"},
      {"blanks around numbers", Form(" 5 ", " -6", "7 ", "8", "9", "10"), nullptr, "5 -6 7 8 9 10"},
      {"latitude beyond 90 N", Form("324000001", "0", "1", "2", "3", "4"),
       "Invalid latitude\n(Range -324000000 - 324000000 mSec)", before},
      {"latitude beyond 90 S", Form("-324000001", "0", "1", "2", "3", "4"),
       "Invalid latitude\n(Range -324000000 - 324000000 mSec)", before},
      {"latitude beyond 32 bits", Form("4294967296", "0", "1", "2", "3", "4"),
       "Invalid latitude\n(Range -324000000 - 324000000 mSec)", before},
      {"latitude empty", Form("", "0", "1", "2", "3", "4"),
       "Invalid latitude\n(Range -324000000 - 324000000 mSec)", before},
      {"latitude with trailing junk", Form("12N", "0", "1", "2", "3", "4"),
       "Invalid latitude\n(Range -324000000 - 324000000 mSec)", before},
      {"longitude beyond 180 E", Form("0", "648000001", "1", "2", "3", "4"),
       "Invalid longitude\n(Range -648000000 - 648000000 mSec)", before},
      {"longitude in degrees", Form("0", "151.5", "1", "2", "3", "4"),
       "Invalid longitude\n(Range -648000000 - 648000000 mSec)", before},
      {"a reading left empty", Form("0", "0", "1", "", "3", "4"), "Invalid Ch2 reading\n(Range 0 - 255)",
       before},
      {"a reading with a decimal point", Form("0", "0", "1", "2", "3", "4.5"),
       "Invalid Ch4 reading\n(Range 0 - 255)", before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    shell.Forget();
    // Resets the manual reading to the values that before spells out, so a refusal can be seen to
    // leave it unchanged.
    gReading.manual = {1, 2, {3, 4, 5, 6}};
    EXPECT_EQ(AcceptManualReading(c.form), c.refusal == nullptr);
    EXPECT_EQ(Manual(), c.manual);
    if (c.refusal) {
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, c.refusal);
      EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
    } else {
      EXPECT_TRUE(shell.Messages().empty());
    }
  }
}

// The readings come from the form, clamped: 300 is stored as 255 and -1 as 0. The flags come from
// the moment of storing: GPS_FIXES gives REC_GPS_FIX, and input 3 gives REC_INPUT_NUMBER.
// Freshness 0 leaves REC_DATA_FRESH off. Storing also sets STATE_CHANGED.
TEST_F(ManualReadingTest, TheRecordHoldsTheTypedValuesWithTheFlagsOfTheMoment) {
  {
    std::lock_guard guard(gReading.lock);
    gReading.current = {100, 200, {9, 9, 9, 9}, 3, GPS_FIXES, 0};
  }
  ASSERT_TRUE(AcceptManualReading(Form("-121927680", "545570000", "300", "-1", "7", "8")));
  ASSERT_TRUE(StoreRecord(RecordSource::Manual));
  ASSERT_EQ(gSurvey.records.count, 1);
  const RecordStore& r = gSurvey.records;
  EXPECT_EQ(r.latitude[0], -121927680);
  EXPECT_EQ(r.longitude[0], 545570000);
  EXPECT_EQ(r.reading[0][0], 255);
  EXPECT_EQ(r.reading[1][0], 0);
  EXPECT_EQ(r.reading[3][0], 8);
  EXPECT_EQ(r.flags[0], REC_GPS_FIX | REC_INPUT_NUMBER) << "no reply lately: not fresh";
  EXPECT_EQ(r.inputNumber[0], 3);
  EXPECT_TRUE(TestState(STATE_CHANGED));
}

// The form is accepted, but StoreRecord refuses at capacity: the count stays the same and one
// "Data Buffer full" message is posted.
TEST_F(ManualReadingTest, AManualReadingOnAFullStoreIsReported) {
  gSurvey.records.count = kStoreCapacity;
  ASSERT_TRUE(AcceptManualReading(Form("1", "2", "3", "4", "5", "6")));
  EXPECT_FALSE(StoreRecord(RecordSource::Manual));
  EXPECT_EQ(gSurvey.records.count, kStoreCapacity);
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Data Buffer full");
}

// Averages are offered only when averaging and recording are both set and history has entries.
// Averages truncate toward zero: (-7 + -4) / 2 = -5.5 becomes -5, and 34 / 3 becomes 11.
TEST_F(ManualReadingTest, TheDialogOffersTheCurrentValuesOrTheirAverages) {
  {
    std::lock_guard guard(gReading.lock);
    gReading.current = {-33, 151, {1, 2, 3, 4}, 0, 0, 10};
  }
  EXPECT_EQ(Shown(ManualReadingPrefill()), "-33 151 1 2 3 4") << "averaging off";

  SetState(STATE_AVERAGING | STATE_RECORDING);
  EXPECT_EQ(Shown(ManualReadingPrefill()), "-33 151 1 2 3 4")
      << "averaging, no replies since the last record";

  PushReplies();
  EXPECT_EQ(Shown(ManualReadingPrefill()), "-5 -55 11 2 3 4") << "(-7 + -4) / 2 and (10 + 11 + 13) / 3";
}

// While recording, a prefill only reads the history. The counts stay at 3 and 2, and the next live
// record still takes the averages 11 and -5.
TEST_F(ManualReadingTest, LookingAtTheAveragesWhileRecordingLeavesThemToTheNextRecord) {
  SetState(STATE_AVERAGING | STATE_RECORDING);
  PushReplies();
  ManualReadingPrefill();
  ManualReadingPrefill();
  EXPECT_EQ(gReading.history.readingCount, 3);
  EXPECT_EQ(gReading.history.positionCount, 2);
  ASSERT_TRUE(StoreRecord(RecordSource::Live));
  EXPECT_EQ(gSurvey.records.reading[0][0], 11);
  EXPECT_EQ(gSurvey.records.latitude[0], -5);
}

// Without recording, a prefill takes the averages and empties the history. The second prefill
// therefore finds no history and shows the current values, 1000, 2000 and 50.
TEST_F(ManualReadingTest, OutsideRecordingTheAveragesAreTakenAsAnAppendTakesThem) {
  SetState(STATE_AVERAGING | STATE_RECORDING);
  PushReplies();
  ClearState(STATE_RECORDING);
  EXPECT_EQ(Shown(ManualReadingPrefill()), "-5 -55 11 0 0 0");
  EXPECT_EQ(gReading.history.readingCount, 0);
  EXPECT_EQ(gReading.history.positionCount, 0);
  EXPECT_EQ(Shown(ManualReadingPrefill()), "1000 2000 50 0 0 0");
}

}  // namespace
}  // namespace orvane
