// A whole survey, accelerated: 16000 records at one a second from the simulated controller,
// with autosave on, in simulated time. The test turns the clock: each simulated second the
// controller ticks and its bytes go through line assembly, frame check and reply handling,
// then the frame's tick runs (link upkeep, recording, autosave, capture journal), then what
// the program sent reaches the controller. Nothing sleeps.

#include <gtest/gtest.h>
#include <malloc.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_file_load.h"
#include "app/frame_init.h"
#include "app/recording_engine.h"
#include "base/clock.h"
#include "base/frame_requests.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "controller/link.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/capture_journal.h"
#include "files/data_file.h"
#include "pty_peer.h"
#include "sim/sim_controller.h"
#include "test_environment.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

uint32_t gSimNow = 1700000000;
uint32_t SimClock() { return gSimNow; }

// Keeps only what the test asks about, so that the test itself does not grow while it
// measures the program's memory.
class CountingShell final : public NullShell {
 public:
  void SetStatusText(int part, const std::string& text) override {
    if (part != 0) return;
    if (text.rfind("Data written to file", 0) == 0) ++saves;
    if (text == "Data buffer full\n") ++bufferFullStatus;
  }
  Answer ShowMessage(Owner, const std::string& text, Icon, Buttons) override {
    if (text == "Data Buffer full") ++bufferFullBoxes;
    if (text != "Data Buffer full") ++otherBoxes;
    return Answer::Ok;
  }
  int saves = 0;
  int bufferFullStatus = 0;
  int bufferFullBoxes = 0;
  int otherBoxes = 0;
};

// The position and readings the controller reported last, read from its own frames.
struct Reported {
  int32_t latitude = 0;
  int32_t longitude = 0;
  int reading[4] = {};
};

void NoteReports(const std::string& bytes, Reported& last) {
  for (std::size_t at = bytes.find('#'); at != std::string::npos; at = bytes.find('#', at + 1)) {
    long a, b;
    int r[5];
    if (std::sscanf(bytes.c_str() + at, "#RP %ld %ld:", &a, &b) == 2) {
      last.latitude = static_cast<int32_t>(a);
      last.longitude = static_cast<int32_t>(b);
    } else if (std::sscanf(bytes.c_str() + at, "#RA %d %d %d %d %d:", &r[0], &r[1], &r[2], &r[3], &r[4]) ==
               5) {
      std::memcpy(last.reading, r, sizeof last.reading);
    }
  }
}

// The store's records as a version 1.4 file holds them, for comparing a saved file.
std::string StoreRecordBytes(int32_t count) {
  std::string bytes(static_cast<std::size_t>(count) * kDataRecordSize, '\0');
  for (int32_t i = 0; i < count; ++i)
    PutDataRecord(reinterpret_cast<uint8_t*>(&bytes[i * kDataRecordSize]), i);
  return bytes;
}

// An autosave file is whole when it holds every record the store held, byte for byte,
// between its header and its trailer.
::testing::AssertionResult IsWholeSave(const std::string& path, int32_t count) {
  const std::string file = test::ReadWholeFile(path);
  const std::size_t countAt = kDataFixedSize - kDataTrailerSize - 4 - 4;  // before the tag count
  const std::size_t recordsAt = countAt + 4;
  if (file.size() != kDataFixedSize + static_cast<std::size_t>(count) * kDataRecordSize) {
    return ::testing::AssertionFailure() << "size " << file.size() << " for " << count << " records";
  }
  int32_t stored;
  std::memcpy(&stored, file.data() + countAt, 4);
  if (stored != count) return ::testing::AssertionFailure() << "record count " << stored;
  if (file.compare(recordsAt, count * kDataRecordSize, StoreRecordBytes(count)) != 0) {
    return ::testing::AssertionFailure() << "records differ from the store";
  }
  if (file.compare(file.size() - kDataTrailerSize, kDataTrailerSize, std::string("[End]", 6)) != 0) {
    return ::testing::AssertionFailure() << "no trailer";
  }
  return ::testing::AssertionSuccess();
}

// Bytes the heap holds and the pages the process holds.
struct Memory {
  std::size_t heap;
  long pages;
};

Memory MemoryNow() {
  long size = 0, resident = 0;
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm) {
    if (std::fscanf(statm, "%ld %ld", &size, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  return {mallinfo2().uordblks, resident};
}

class WholeSurveyTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The journal is flushed at every record and the autosave at every save: in memory,
    // 16000 of them take no time.
    char pattern[] = "/dev/shm/orvane-survey-XXXXXX";
    const char* fast = fs::is_directory("/dev/shm") ? mkdtemp(pattern) : nullptr;
    fastFolder = fast ? fast : TempPath("survey");
    fs::create_directories(fastFolder);
    setenv("XDG_STATE_HOME", (fastFolder + "/state").c_str(), 1);
    InitialisePaths();
    gSimNow = 1700000000;
    SetClockHook(SimClock);
  }
  void TearDown() override {
    SetClockHook(nullptr);
    InstallShell(&shell);
    ResetCaptureJournal();
    CoreTest::TearDown();
    std::error_code ignored;
    fs::remove_all(fastFolder, ignored);
  }

  // One simulated second.
  void Second() {
    controller.Tick();
    const std::string bytes = controller.TakeOutput();
    NoteReports(bytes, reported);
    AssembleLines(bytes.data(), bytes.size());
    FrameTimerTick();
    ++gSimNow;
    const std::string sent = peer.ReadBytes(4096, 0);
    controller.Receive(sent.data(), sent.size());
  }

  std::string fastFolder;
  CountingShell counting;
  test::PtyPeer peer;
  sim::SimController controller{7};
  Reported reported;
};

TEST_F(WholeSurveyTest, SixteenThousandRecordsAtOneASecondWithAutosave) {
  InstallShell(&counting);
  ASSERT_TRUE(peer.Ok());
  peer.UseAsPort();
  WriteSetting(keys::kVsx3300, keys::kEnableVsxMode, "0");
  ASSERT_TRUE(OpenControllerPort());
  HandleFrameRequest(REQ_PORT_OPENED);  // "OP 1"
  const std::string opened = peer.ReadQuiet(50);
  controller.Receive(opened.data(), opened.size());
  for (int warmUp = 0; warmUp < 10; ++warmUp) Second();
  ASSERT_TRUE(controller.Reporting()) << "the controller never heard \"OP 1\"";

  const std::string file = fastFolder + "/survey.DAT";
  SetDataFileName(file.c_str());
  SetState(STATE_AUTOSAVE);
  gRecording.settings.intervalSeconds = 1;
  gRecording.settings.autosaveMinutes = 5;
  StartRecording();
  const uint32_t start = gSimNow;

  int journalChecks = 0;
  for (int second = 1; TestState(STATE_RECORDING); ++second) {
    ASSERT_LE(second, kStoreCapacity) << "recording did not stop when the store was full";
    const int32_t before = gSurvey.records.count;
    const int savesBefore = counting.saves;
    Second();
    const int32_t i = gSurvey.records.count - 1;
    ASSERT_EQ(gSurvey.records.count, before + 1) << "second " << second << ": one record a second";
    ASSERT_EQ(gSurvey.records.time[i], start + i) << "record " << i;
    ASSERT_EQ(gSurvey.records.latitude[i], reported.latitude) << "record " << i;
    ASSERT_EQ(gSurvey.records.longitude[i], reported.longitude) << "record " << i;
    for (int c = 0; c < kChannels; ++c) ASSERT_EQ(gSurvey.records.reading[c][i], reported.reading[c]);
    if (counting.saves != savesBefore) {
      ASSERT_TRUE(IsWholeSave(file, gSurvey.records.count)) << "autosave at second " << second;
    } else if (second % 1000 == 0) {
      const JournalScan journal = ScanCaptureJournal();
      ASSERT_EQ(journal.records, gSurvey.records.count) << "the journal holds every unsaved record";
      ++journalChecks;
    }
  }

  EXPECT_EQ(gSurvey.records.count, kStoreCapacity);
  EXPECT_EQ(counting.bufferFullStatus, 1);
  EXPECT_EQ(counting.bufferFullBoxes, 1);
  EXPECT_EQ(counting.otherBoxes, 0);
  EXPECT_EQ(counting.saves, 16000 / 300 + 2) << "on the first tick, every 5 minutes and at the stop";
  EXPECT_TRUE(IsWholeSave(file, kStoreCapacity));
  EXPECT_GT(journalChecks, 10);
  EXPECT_FALSE(fs::exists(gPaths.journalFile)) << "saved at the stop: nothing left to recover";

  // The store stays full: an hour more of the controller, and starting again, change
  // nothing and take no memory.
  const Memory full = MemoryNow();
  for (int second = 0; second < 3600; ++second) Second();
  for (int again = 0; again < 20; ++again) {
    StartRecording();
    Second();
    ASSERT_FALSE(TestState(STATE_RECORDING));
  }
  const Memory later = MemoryNow();
  EXPECT_EQ(gSurvey.records.count, kStoreCapacity);
  EXPECT_EQ(counting.bufferFullBoxes, 21);
  EXPECT_LE(later.heap, full.heap + 16 * 1024) << "heap bytes in use grew";
  EXPECT_LE(later.pages, full.pages + 64) << "resident pages grew";

  // The last autosave reads back as the store.
  const std::string records = StoreRecordBytes(kStoreCapacity);
  gSurvey.records.count = 0;
  ASSERT_EQ(LoadDataFile(file.c_str()), DataFileRead::Read);
  EXPECT_EQ(gSurvey.records.count, kStoreCapacity);
  EXPECT_EQ(StoreRecordBytes(kStoreCapacity), records);
}

}  // namespace
}  // namespace orvane
