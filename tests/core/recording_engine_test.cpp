/*
 * Drives the recording engine one simulated second at a time through FrameTimerTick and checks the
 * records, status texts, saved files and controller commands that result. RecordingEngineTest
 * covers time and distance triggering, the header, the fill gauge, single readings and autosave.
 * RecordingWithControllerTest adds a pseudo-terminal standing in for the controller, so the tests
 * can read back the "MC" and "MI" frames that StartRecording, each record and StopRecording send.
 * The tests rely on a 5-second interval, which makes a record due on every fifth tick, and on a
 * 500 m distance threshold on a 6371 km earth radius.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/recording_engine.h"
#include "app/recording_header.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "controller/link.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "pty_peer.h"
#include "test_environment.h"

namespace orvane {
namespace {

class RecordingEngineTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    gRecording.settings = {5, 500, 6371, 5};
    // Ten channels are what make input 10 wrap back to 1 in the stepping tests.
    gAccessory.vsxChannelCount = 10;
  }
  // Each tick counts as one second: the 5-second interval needs exactly five ticks per record, and
  // the one-minute autosave needs sixty.
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) FrameTimerTick();
  }
  // Written under the reading lock because the reply handler writes the same current reading from
  // the link's side.
  void SetPosition(int32_t latitude, int32_t longitude) {
    std::lock_guard guard(gReading.lock);
    gReading.current.latitude = latitude;
    gReading.current.longitude = longitude;
  }
  // rfind from position 0 only matches a status text that starts with the phrase, so each save
  // counts once however the text goes on.
  int Saves() const {
    int saves = 0;
    for (const auto& s : shell.Status()) saves += s.rfind("Data written to file", 0) == 0;
    return saves;
  }
};

// Sends to a scripted controller, without the link's own "OP 1" and "KA" upkeep.
class RecordingWithControllerTest : public RecordingEngineTest {
 protected:
  // The sign-on text is drained here so that the first Commands() call returns only what the
  // engine sent.
  void SetUp() override {
    RecordingEngineTest::SetUp();
    ASSERT_TRUE(peer.Ok());
    peer.UseAsPort();
    ASSERT_EQ(OpenControllerPort(), 1);
    peer.ReadQuiet();  // the sign-on text
  }
  // Reads frames until one read waits 300 ms without a frame, so it returns every command sent
  // since the last call, in order. The link's own keep-alive frames are dropped because they come
  // at times the test does not control.
  std::vector<std::string> Commands() {
    std::vector<std::string> bodies;
    for (;;) {
      const std::string body = peer.ReadFrame(300);
      if (body == "<timeout>") return bodies;
      if (body != "OP 1" && body != "KA") bodies.push_back(body);
    }
  }
  // The input number the controller last reported; the engine steps from this value, so setting 4
  // makes the next command "MC 5".
  void SetInput(uint8_t input) {
    std::lock_guard guard(gReading.lock);
    gReading.current.inputNumber = input;
  }
  test::PtyPeer peer;
};

// Records fall on ticks 5 and 10 and never in between, and ticks after StopRecording add none.
TEST_F(RecordingEngineTest, TimeModeRecordsOnTheIntervalsFifthTick) {
  StartRecording();
  EXPECT_TRUE(shell.SawStatus("Recording started"));
  EXPECT_EQ(shell.LastStatus(1), "Recording");
  Ticks(4);
  EXPECT_EQ(gSurvey.records.count, 0);
  Ticks(1);
  EXPECT_EQ(gSurvey.records.count, 1);
  Ticks(4);
  EXPECT_EQ(gSurvey.records.count, 1);
  Ticks(1);
  EXPECT_EQ(gSurvey.records.count, 2);

  StopRecording();
  EXPECT_EQ(shell.LastStatus(1), "Idle");
  EXPECT_TRUE(shell.SawStatus("Recording stopped"));
  Ticks(10);
  EXPECT_EQ(gSurvey.records.count, 2);
}

// Only channel 2 has a calibration file setting, so calFile[0] stays empty. The second start has a
// store holding one record, so it resumes and keeps the header's start time.
TEST_F(RecordingEngineTest, StartFillsTheHeaderOnlyOnAnEmptyStore) {
  gRecording.settings.intervalSeconds = 7;
  SetState(STATE_DISTANCE_INTERVAL);
  gAccessory.vsxInputChannel = 2;
  WriteSetting("Calibration", "Ch2 filename", "/cal/two.CAL");
  StartRecording();
  EXPECT_GT(gSurvey.header.startTime, 0u);
  EXPECT_EQ(gSurvey.header.intervalSeconds, 7);
  EXPECT_EQ(gSurvey.header.distanceMode, 1);
  EXPECT_EQ(gSurvey.header.inputChannel, 2);
  EXPECT_STREQ(gSurvey.header.calFile[0], "");
  EXPECT_STREQ(gSurvey.header.calFile[1], "/cal/two.CAL");
  StopRecording();

  gSurvey.header.startTime = 12345;
  gSurvey.records.count = 1;
  StartRecording();
  EXPECT_TRUE(shell.SawStatus("Recording resumed"));
  EXPECT_EQ(gSurvey.header.startTime, 12345u) << "resuming keeps the header";
}

// Positions are in milliseconds of arc: 16200 ms is 0.0045 degrees, or 7.854e-5 rad, which times 6
// 371 000 m gives 500.4 m and clears the 500 m threshold. East-west moves shrink with the cosine
// of the latitude: 26350 × cos 52° ≈ 16223 ms, or 501.1 m.
TEST_F(RecordingEngineTest, DistanceModeRecordsWhenTheMoveReachesTheInterval) {
  SetState(STATE_DISTANCE_INTERVAL);
  SetPosition(0, 0);
  StartRecording();
  Ticks(1);
  ASSERT_EQ(gSurvey.records.count, 1) << "the first record comes at once";

  struct Case {
    const char* legend;
    int32_t earthRadius, dLatitude, dLongitude, baseLatitude;
    int due;
  } cases[] = {
      {"16200 mSec north is 500.4 m", 6371, 16200, 0, 0, 1},
      {"16100 mSec north is 497.3 m", 6371, 16100, 0, 0, 0},
      {"south counts the same", 6371, -16200, 0, 0, 1},
      // East-west at the latitude of the drive: 52 and 70 degrees (187200000, 252000000 mSec).
      {"16200 mSec east on the equator is 500.4 m", 6371, 0, 16200, 0, 1},
      {"26350 mSec east at 52 N is 501.1 m", 6371, 0, 26350, 187200000, 1},
      {"26250 mSec east at 52 N is 499.2 m", 6371, 0, 26250, 187200000, 0},
      {"26250 mSec west at 52 S is 499.2 m", 6371, 0, -26250, -187200000, 0},
      {"47400 mSec east at 70 N is 500.7 m", 6371, 0, 47400, 252000000, 1},
      {"47250 mSec east at 70 S is 499.2 m", 6371, 0, 47250, -252000000, 0},
      {"diagonal 11500 + 11500 is 502.3 m", 6371, 11500, 11500, 0, 1},
      {"16180 is 499.8 m on 6371 km", 6371, 16180, 0, 0, 0},
      {"16180 is 500.3 m on 6378 km", 6378, 16180, 0, 0, 1},
  };
  for (const Case& c : cases) {
    gRecording.settings.earthRadiusKm = c.earthRadius;
    // With one record in the store, record 0 is the last record, and the move is measured from it.
    gSurvey.records.latitude[0] = c.baseLatitude;
    gSurvey.records.longitude[0] = 0;
    SetPosition(c.baseLatitude + c.dLatitude, c.dLongitude);
    EXPECT_EQ(DistanceTest(), c.due) << c.legend;
  }

  // Back on the default radius and measured from latitude 0, a 16200 ms move is due. The second
  // tick finds no move because the new record has become the reference.
  gRecording.settings.earthRadiusKm = 6371;
  gSurvey.records.latitude[0] = 0;
  SetPosition(16200, 0);
  Ticks(1);
  EXPECT_EQ(gSurvey.records.count, 2);
  Ticks(1);
  EXPECT_EQ(gSurvey.records.count, 2) << "no move since the last record";
}

// The cases imply a 16000-record store. For example, 2000/16000 shows as 12.50 %, and 1/16000 =
// 0.00625 % rounds up to 0.01 %, while an empty store shows "0 %" with no decimals.
TEST_F(RecordingEngineTest, TheGaugeShowsTheFillOfTheStore) {
  struct Case {
    int count;
    const char* gauge;
  } cases[] = {{0, "0 %"}, {1, "0.01 %"}, {2000, "12.50 %"}, {15999, "99.99 %"}, {16000, "100.00 %"}};
  for (const Case& c : cases) {
    gSurvey.records.count = c.count;
    FrameTimerTick();
    EXPECT_EQ(shell.LastStatus(2), c.gauge);
  }
}

TEST_F(RecordingEngineTest, TakeAReadingAppendsOneRecord) {
  TakeReading();
  EXPECT_EQ(gSurvey.records.count, 1);
  EXPECT_TRUE(shell.SawStatus("Take single reading"));
}

// The expected file size is 1223 bytes plus 18 bytes for each of the 3 records. Saves come on tick
// 1 and tick 61, and then once more from StopRecording, and autosave stays on afterwards.
TEST_F(RecordingEngineTest, AutosaveWritesOnTheFirstTickEveryIntervalAndAtStop) {
  const std::string file = TempPath("auto.DAT");
  SetDataFileName(file.c_str());
  gSurvey.records.count = 3;
  gRecording.settings.autosaveMinutes = 1;
  SetState(STATE_AUTOSAVE);
  StartRecording();
  EXPECT_TRUE(shell.Messages().empty()) << "a file is attached: no question";
  Ticks(1);
  EXPECT_EQ(Saves(), 1);
  EXPECT_EQ(test::ReadWholeFile(file).size(), 1223u + 3 * 18);
  Ticks(59);
  EXPECT_EQ(Saves(), 1);
  Ticks(1);
  EXPECT_EQ(Saves(), 2);
  StopRecording();
  EXPECT_EQ(Saves(), 3);
  EXPECT_TRUE(TestState(STATE_AUTOSAVE));
}

// Three answers are tried. No turns the state off and writes 0 to the setting. Yes followed by a
// cancelled file dialog turns only the state off. Yes with a chosen file keeps autosave on, takes
// the name into the data file and the title, and clears STATE_CHANGED.
TEST_F(RecordingEngineTest, AutosaveWithoutAFileAsksForOne) {
  gRecording.settings.autosaveMinutes = 5;

  SetState(STATE_AUTOSAVE);
  shell.AnswerNext(Answer::No);
  StartRecording();
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text,
            "Autosave is enabled but no filename is defined\n\nDo you want to specify a filename?");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Question);
  EXPECT_FALSE(TestState(STATE_AUTOSAVE));
  EXPECT_EQ(ReadSettingInt("General", "Autosave Enable", 1), 0);
  StopRecording();

  SetState(STATE_AUTOSAVE);
  WriteSetting("General", "Autosave Enable", "1");
  shell.AnswerNext(Answer::Yes);
  shell.CancelNextFile();
  StartRecording();
  EXPECT_FALSE(TestState(STATE_AUTOSAVE));
  EXPECT_EQ(ReadSettingInt("General", "Autosave Enable", 0), 1) << "only No turns the setting off";
  StopRecording();

  const std::string file = TempPath("chosen.DAT");
  SetState(STATE_AUTOSAVE | STATE_CHANGED);
  shell.AnswerNext(Answer::Yes);
  shell.ChooseNextFile(file);
  StartRecording();
  EXPECT_TRUE(TestState(STATE_AUTOSAVE));
  EXPECT_FALSE(TestState(STATE_CHANGED));
  EXPECT_STREQ(gSurvey.dataFileName, file.c_str());
  EXPECT_EQ(shell.Title(), "ORVANE [ chosen.DAT ]");
  EXPECT_EQ(shell.FileDialogs().back().title, std::string("Save Data File..."));
}

// The file name is emptied after start, so the first due autosave has no file and switches
// autosave off.
TEST_F(RecordingEngineTest, AutosaveDueWithoutAFileTurnsItselfOff) {
  gSurvey.records.count = 1;
  SetDataFileName(TempPath("x.DAT").c_str());
  SetState(STATE_AUTOSAVE);
  StartRecording();
  gSurvey.dataFileName[0] = '\0';
  Ticks(1);
  EXPECT_TRUE(shell.SawStatus("Could not autosave as no filename"));
  EXPECT_FALSE(TestState(STATE_AUTOSAVE));
}

// At a 5-second interval, start sends "MI 0" and the engine sends "MC n" after each record, where
// n is the reported input plus one, wrapping past the channel count. Stop sends nothing more.
TEST_F(RecordingWithControllerTest, StepsTheInputAfterEachRecordAtLongIntervals) {
  SetState(STATE_VSX_MODE | STATE_VSX_INCREMENT);
  SetInput(10);
  StartRecording();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 1", "MI 0"}));
  Ticks(5);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 1"})) << "input 10 of 10 wraps to 1";
  SetInput(4);
  Ticks(5);
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 5"}));
  StopRecording();
  EXPECT_TRUE(Commands().empty());
}

// The setting key is spelled as the engine reads it. At a 1-second interval the controller does
// its own stepping ("MI 1"), so records send nothing and stop sends "MI 0".
TEST_F(RecordingWithControllerTest, LeavesSteppingToTheControllerAtShortIntervals) {
  WriteSetting("VSX3300", "Inital channel", "4");
  gRecording.settings.intervalSeconds = 1;
  SetState(STATE_VSX_MODE | STATE_VSX_INCREMENT);
  StartRecording();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 4", "MI 1"}));
  Ticks(3);
  EXPECT_EQ(gSurvey.records.count, 3);
  EXPECT_TRUE(Commands().empty());
  StopRecording();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MI 0"}));
}

// Each case runs a full start, record and stop. Input 10 makes the first record's command "MC 1"
// wherever the program does the stepping.
TEST_F(RecordingWithControllerTest, TwoSecondsIsWhereTheProgramTakesOverTheStepping) {
  struct Case {
    int interval;
    const char* atStart;      // what Start sends after "MC 1"
    const char* afterRecord;  // sent after the first record, or ""
    const char* atStop;       // sent by Stop, or ""
  } cases[] = {
      {1, "MI 1", "", "MI 0"},
      {2, "MI 0", "MC 1", ""},
      {3, "MI 0", "MC 1", ""},
  };
  for (const Case& c : cases) {
    gRecording.settings.intervalSeconds = c.interval;
    SetState(STATE_VSX_MODE | STATE_VSX_INCREMENT);
    SetInput(10);
    StartRecording();
    EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 1", c.atStart})) << c.interval << " s";
    Ticks(c.interval);
    const std::vector<std::string> none;
    EXPECT_EQ(Commands(), *c.afterRecord ? std::vector<std::string>{c.afterRecord} : none)
        << c.interval << " s";
    StopRecording();
    EXPECT_EQ(Commands(), *c.atStop ? std::vector<std::string>{c.atStop} : none) << c.interval << " s";
  }
}

// Without STATE_VSX_INCREMENT the input is set only at start, and records send no commands.
TEST_F(RecordingWithControllerTest, WithoutIncrementTheInputIsOnlySetAtStart) {
  SetState(STATE_VSX_MODE);
  StartRecording();
  EXPECT_EQ(Commands(), (std::vector<std::string>{"MC 1", "MI 0"}));
  Ticks(5);
  EXPECT_EQ(gSurvey.records.count, 1);
  EXPECT_TRUE(Commands().empty());
}

}  // namespace
}  // namespace orvane
