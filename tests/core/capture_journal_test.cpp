// The capture journal: what a crash leaves on the disk brings the survey back whole, the
// journal goes when nothing is unsaved, and no journal, however damaged, stops a start.

#include "files/capture_journal.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/capture_recovery.h"
#include "app/frame_commands.h"
#include "app/recording_engine.h"
#include "app/shared_state.h"
#include "base/clock.h"
#include "base/file_lock.h"
#include "base/frame_requests.h"
#include "base/state_word.h"
#include "data/current_reading.h"
#include "data/record_store.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "sample_survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr uint32_t kMay3rd2024 = 1714745133;  // 14:05:33 UTC
// Record advances gNow before each record, so record k (from 0) has time kMay3rd2024 + k + 1.
uint32_t gNow = kMay3rd2024;
uint32_t TestClock() { return gNow; }

// Filled by CrashAndRestart with a copy of gSurvey taken just before memory is cleared.
Survey gExpected;  // the survey as it was before the crash

// Compares every part of the recovered gSurvey with gExpected: each record's fields, every tag,
// channel names, calibration files, header and data file name. The count ASSERTs stop the
// comparison before the loops read past the shorter survey.
void ExpectSameSurvey(const char* legend) {
  const Survey& got = gSurvey;
  const Survey& want = gExpected;
  ASSERT_EQ(got.records.count, want.records.count) << legend;
  for (int i = 0; i < want.records.count; ++i) {
    EXPECT_EQ(got.records.time[i], want.records.time[i]) << legend << ", record " << i;
    EXPECT_EQ(got.records.latitude[i], want.records.latitude[i]) << legend << ", record " << i;
    EXPECT_EQ(got.records.longitude[i], want.records.longitude[i]) << legend << ", record " << i;
    for (int c = 0; c < kChannels; ++c)
      EXPECT_EQ(got.records.reading[c][i], want.records.reading[c][i]) << legend;
    EXPECT_EQ(got.records.flags[i], want.records.flags[i]) << legend << ", record " << i;
    EXPECT_EQ(got.records.inputNumber[i], want.records.inputNumber[i]) << legend << ", record " << i;
  }
  ASSERT_EQ(got.tags.count, want.tags.count) << legend;
  for (int p = 0; p < want.tags.count; ++p) {
    EXPECT_EQ(got.tags.recordIndex[p], want.tags.recordIndex[p]) << legend << ", tag " << p;
    EXPECT_STREQ(got.tags.text[p], want.tags.text[p]) << legend << ", tag " << p;
  }
  for (int c = 0; c < kChannels; ++c) {
    EXPECT_STREQ(got.channelName[c], want.channelName[c]) << legend;
    EXPECT_STREQ(got.header.calFile[c], want.header.calFile[c]) << legend;
  }
  EXPECT_EQ(got.header.startTime, want.header.startTime) << legend;
  EXPECT_EQ(got.header.intervalSeconds, want.header.intervalSeconds) << legend;
  EXPECT_EQ(got.header.intervalMeters, want.header.intervalMeters) << legend;
  EXPECT_EQ(got.header.distanceMode, want.header.distanceMode) << legend;
  EXPECT_EQ(got.header.inputChannel, want.header.inputChannel) << legend;
  EXPECT_STREQ(got.dataFileName, want.dataFileName) << legend;
}

constexpr const char* kOtherCopy = "Crash recovery off: another copy of ORVANE is recording";

class CaptureJournalTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    gNow = kMay3rd2024;
    // The test clock stays hooked for the whole test; TearDown unhooks it and resets the journal
    // before the base teardown.
    SetClockHook(TestClock);
    ResetChannelNames();
    gSurvey.header = RecordingHeader{};
  }
  void TearDown() override {
    SetClockHook(nullptr);
    ResetCaptureJournal();
    CoreTest::TearDown();
  }

  // Appends n records as the recording tick does, a second apart, each with its own values.
  static void Record(int n) {
    // Each record's values derive from its index i (latitude 1800000 + 37i and so on), so any
    // lost, doubled or shifted record changes a compared field.
    for (int k = 0; k < n; ++k) {
      ++gNow;
      const int i = gSurvey.records.count;
      {
        // The current reading is written under gReading.lock, then StoreRecord stores it as a live
        // record.
        std::lock_guard guard(gReading.lock);
        gReading.current = {1800000 + i * 37,
                            -360000 - i * 11,
                            {static_cast<uint8_t>(i), static_cast<uint8_t>(i * 3), 7, 255},
                            static_cast<uint8_t>(i % 4),
                            static_cast<uint8_t>(i % 2 ? 0x14 : 0x08),
                            10};
      }
      StoreRecord(RecordSource::Live);
    }
  }

  static void AddTag(int record, const char* text) {
    test::AddTag(record, text);
    // Marking the survey changed makes the tag count as unsaved work.
    SetState(STATE_CHANGED);
  }

  // What a crash leaves: the journal on the disk and nothing in memory, as the next start
  // finds them.
  static void CrashAndRestart() {
    // The copy is taken before the in-memory state is cleared; the journal file on disk is left as
    // it was.
    gExpected = gSurvey;
    ResetSharedState();
    gSurvey.header = RecordingHeader{};
    ResetChannelNames();
  }

  test::LocalTimeZone utc_{"UTC"};
};

TEST_F(CaptureJournalTest, WhatACrashLeavesBringsTheSurveyBackWhole) {
  struct Case {
    const char* legend;
    std::function<void()> survey;  // what happens before the crash
  } const cases[] = {
      {"records only", [] { Record(5); }},
      {"a survey with tags, names, header and file",
       [] {
         std::snprintf(gSurvey.header.calFile[2], kPathSize, "/cal/ch3.CAL");
         gSurvey.header.startTime = 77;
         gSurvey.header.inputChannel = -3;
         std::snprintf(gSurvey.channelName[1], kChannelNameSize, "North mast");
         SetDataFileName("/surveys/day1.DAT");
         Record(4);
         AddTag(0, "gate");
         AddTag(3, "bridge");
         Record(2);
       }},
      {"tags, names and header changed after the journal began",
       [] {
         Record(3);
         AddTag(1, "first");
         // Ticks between edits let the journal catch up after the tags, names, header and data
         // file change.
         FrameTimerTick();
         std::snprintf(gSurvey.tags.text[0], kTagTextSize, "renamed");
         std::snprintf(gSurvey.channelName[3], kChannelNameSize, "Ch four");
         gSurvey.header.intervalSeconds = 9;
         SetDataFileName("/surveys/renamed.DAT");
         FrameTimerTick();
         Record(1);
       }},
      {"a record deleted",
       [] {
         Record(6);
         AddTag(5, "last");
         DeleteRecord(2);
         FrameTimerTick();
         Record(1);
       }},
      {"records filtered out",
       [] {
         Record(8);
         CompactRecords([](int i) { return i % 3 != 0; });
         FrameTimerTick();
       }},
      {"deleted down to fewer than were journaled, then more recorded",
       [] {
         Record(3);
         DeleteRecord(0);
         DeleteRecord(0);
         Record(2);
       }},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    c.survey();
    // Recording alone is expected to create the journal in every case.
    ASSERT_TRUE(fs::exists(gPaths.journalFile)) << c.legend;
    CrashAndRestart();

    const JournalScan scan = ScanCaptureJournal();
    EXPECT_EQ(scan.found, JournalFound::Records) << c.legend;
    EXPECT_EQ(scan.records, gExpected.records.count) << c.legend;
    EXPECT_EQ(scan.lastTime, gExpected.records.time[gExpected.records.count - 1]) << c.legend;
    // ScanCaptureJournal only reports: count and last time are read, but gSurvey stays empty until
    // LoadCaptureJournal.
    EXPECT_EQ(gSurvey.records.count, 0) << c.legend << ": the scan changes nothing";
    EXPECT_EQ(LoadCaptureJournal(), gExpected.records.count) << c.legend;
    ExpectSameSurvey(c.legend);
    // The journal is removed so the next case starts without one.
    DiscardCaptureJournal();
  }
}

TEST_F(CaptureJournalTest, TheJournalGoesWhenNothingIsLeftUnsaved) {
  struct Case {
    const char* legend;
    std::function<void(test::FakeShell&)> act;
    // `kept` is true only where the data may still be unsaved: a failed save, an exit by signal,
    // or no exit at all.
    bool kept;
  } const cases[] = {
      {"saved to its file, and a tick after",
       [](test::FakeShell&) {
         SaveCommand();
         FrameTimerTick();
       },
       false},
      {"autosaved at stop",
       [](test::FakeShell&) {
         SetState(STATE_AUTOSAVE | STATE_RECORDING);
         StopRecording();
       },
       false},
      {"cleared, not saved",
       [](test::FakeShell& shell) {
         shell.AnswerNext(Answer::No);
         ClearCommand();
       },
       false},
      {"closed, not saved",
       [](test::FakeShell& shell) {
         shell.AnswerNext(Answer::No);
         CloseCommand();
       },
       false},
      {"another file opened",
       [](test::FakeShell& shell) {
         shell.AnswerNext(Answer::No);
         shell.ChooseNextFile(gPaths.settingsFile);
         OpenCommand();
       },
       false},
      {"exit, the user chose not to save",
       [](test::FakeShell& shell) {
         shell.AnswerNext(Answer::No);
         RunExitSequence(FrameLayout{}, ExitRequest::User);
       },
       false},
      {"exit, saved",
       [](test::FakeShell& shell) {
         shell.AnswerNext(Answer::Yes);
         RunExitSequence(FrameLayout{}, ExitRequest::User);
       },
       false},
      {"exit, the save failed",
       [](test::FakeShell& shell) {
         // Removing the data file's folder makes the Yes answer's save fail.
         fs::remove_all(fs::path(gSurvey.dataFileName).parent_path());
         shell.AnswerNext(Answer::Yes);
         RunExitSequence(FrameLayout{}, ExitRequest::User);
       },
       true},
      {"ended by a termination signal, nobody asked",
       [](test::FakeShell&) { RunExitSequence(FrameLayout{}, ExitRequest::System); }, true},
      {"exit without an answer: the program was killed", [](test::FakeShell&) {}, true},
  };
  for (const Case& c : cases) {
    ResetSharedState();
    // Every case starts from a named data file and three records, so a journal exists before the
    // action.
    fs::create_directories(TempPath("surveys"));
    SetDataFileName(TempPath("surveys/day.DAT").c_str());
    Record(3);
    ASSERT_TRUE(fs::exists(gPaths.journalFile)) << c.legend;
    c.act(shell);
    EXPECT_EQ(fs::exists(gPaths.journalFile), c.kept) << c.legend;
    DiscardCaptureJournal();
  }
}

struct BadJournalCase {
  const char* legend;
  // The offsets below assume each record entry takes 30 bytes with its kind in the first byte, and
  // a 33-byte head.
  std::function<std::string(const std::string&)> damage;  // the journal of 10 records, damaged
  JournalFound found;
  int records;
};

TEST_F(CaptureJournalTest, ADamagedJournalGivesEveryWholeRecordBeforeTheDamage) {
  const BadJournalCase cases[] = {
      {"whole", [](const std::string& j) { return j; }, JournalFound::Records, 10},
      {"torn last entry, one byte short", [](const std::string& j) { return j.substr(0, j.size() - 1); },
       JournalFound::Records, 9},
      {"torn last entry, only its kind written",
       [](const std::string& j) { return j.substr(0, j.size() - 29); }, JournalFound::Records, 9},
      {"last entry's checksum wrong",
       [](std::string j) {
         j.back() ^= 1;
         return j;
       },
       JournalFound::Records, 9},
      {"a byte of the sixth record changed",
       [](std::string j) {
         // Entry k of the ten starts at size − (10−k)·30, so this changes byte 12 of entry 5. The
         // five records before it survive.
         j[j.size() - 5 * 30 + 12] ^= 0x40;
         return j;
       },
       JournalFound::Records, 5},
      {"zeros after a power cut", [](const std::string& j) { return j + std::string(4096, '\0'); },
       JournalFound::Records, 10},
      {"the head alone", [](const std::string& j) { return j.substr(0, 33); }, JournalFound::NoRecords, 0},
      {"zero-length file", [](const std::string&) { return std::string(); }, JournalFound::NoRecords, 0},
      {"its head damaged",
       [](std::string j) {
         j[5] = 'X';
         return j;
       },
       JournalFound::Unreadable, 0},
      {"random bytes",
       [](const std::string&) {
         std::string bytes;
         // A fixed linear congruential sequence seeded with 7 gives the same 5000 bytes on every
         // run.
         for (uint32_t x = 7; bytes.size() < 5000; x = x * 1103515245u + 12345u)
           bytes += static_cast<char>(x >> 16);
         return bytes;
       },
       JournalFound::Unreadable, 0},
      {"a data file", [](const std::string&) { return std::string("[ORVANE - data file v1.4]") + '\0'; },
       JournalFound::Unreadable, 0},
  };
  // One 10-record journal is recorded once, and each case writes its damaged copy back over it.
  Record(10);
  const std::string journal = test::ReadWholeFile(gPaths.journalFile);
  for (const BadJournalCase& c : cases) {
    // Resetting between cases keeps one case's open journal from affecting the next scan.
    ResetCaptureJournal();
    test::WriteWholeFile(gPaths.journalFile, c.damage(journal));
    const JournalScan scan = ScanCaptureJournal();
    EXPECT_EQ(scan.found, c.found) << c.legend;
    EXPECT_EQ(scan.records, c.records) << c.legend;
    if (c.found != JournalFound::Records) continue;
    EXPECT_EQ(LoadCaptureJournal(), c.records) << c.legend;
    EXPECT_EQ(gSurvey.records.count, c.records) << c.legend;
    // The last kept record's time is kMay3rd2024 + its count, as Record stamps it.
    EXPECT_EQ(gSurvey.records.time[c.records - 1], kMay3rd2024 + c.records) << c.legend;
  }
}

// A journal whose tag entry names a record the journal does not hold (a record entry cut
// out of its middle): the tag is dropped, so every tag names a record.
TEST_F(CaptureJournalTest, TagsOfRecordsTheJournalDoesNotHoldAreDropped) {
  Record(2);
  AddTag(0, "kept");
  AddTag(1, "its record is missing");
  FrameTimerTick();
  const std::string journal = test::ReadWholeFile(gPaths.journalFile);
  // Two tags make a trailing tag entry of 8 + 2 + 2·55 = 120 bytes. The 30 bytes before it are the
  // second record's entry, which is cut out.
  const std::size_t tagsEntry = 8 + 2 + 2 * 55;
  const std::size_t secondRecord = journal.size() - tagsEntry - 30;
  test::WriteWholeFile(gPaths.journalFile,
                       journal.substr(0, secondRecord) + journal.substr(secondRecord + 30));
  CrashAndRestart();
  ASSERT_EQ(LoadCaptureJournal(), 1);
  ASSERT_EQ(gSurvey.tags.count, 1);
  EXPECT_EQ(gSurvey.tags.recordIndex[0], 0);
  EXPECT_STREQ(gSurvey.tags.text[0], "kept");
}

// The start-up question, in the order a start meets it: initialisation, then the sign-on
// picture closes, then the answer, then the port.
TEST_F(CaptureJournalTest, StartUpAsksOnceAfterTheSignOnAndBeforeThePort) {
  const struct {
    const char* legend;
    Answer answer;
  } cases[] = {{"Yes", Answer::Yes}, {"No", Answer::No}};
  for (const auto& c : cases) {
    ResetSharedState();
    gNow = kMay3rd2024;
    std::snprintf(gSurvey.channelName[0], kChannelNameSize, "Mast");
    SetDataFileName("/surveys/day1.DAT");
    Record(3);
    AddTag(2, "corner");
    FrameTimerTick();
    CrashAndRestart();
    shell.Forget();

    // PrepareRecovery only scans: no question and no port request until the sign-on closes.
    PrepareRecovery();
    FrameTimerTick();  // ticks before the answer leave the journal alone
    EXPECT_TRUE(shell.Messages().empty()) << c.legend << ": no question while the sign-on shows";
    EXPECT_TRUE(shell.FrameRequests().empty()) << c.legend << ": the port waits for the answer";
    EXPECT_TRUE(fs::exists(gPaths.journalFile)) << c.legend;

    shell.AnswerNext(c.answer);
    SignOnClosed();
    // A second close must not ask again.
    SignOnClosed();
    const auto messages = shell.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.legend << ": asked once";
    // The last of the three records is at kMay3rd2024 + 3 s, 14:05:36, and the date is written
    // day/month/year.
    EXPECT_EQ(messages[0].text, "Recover the 3 records of the survey recorded until 14:05:36 on 3/5/2024?");
    EXPECT_EQ(messages[0].icon, Icon::Question);
    EXPECT_EQ(messages[0].buttons, Buttons::YesNo);
    EXPECT_EQ(messages[0].owner, Owner::Frame);
    EXPECT_EQ(shell.FrameRequests(), std::vector<int>{REQ_OPEN_PORT}) << c.legend;

    if (c.answer == Answer::Yes) {
      ExpectSameSurvey(c.legend);
      EXPECT_TRUE(TestState(STATE_CHANGED)) << "unsaved data";
      EXPECT_EQ(shell.Title(), "ORVANE [ day1.DAT ]");
      EXPECT_TRUE(shell.SawStatus("3 records recovered"));
      EXPECT_EQ(shell.TagsRebuilds(), 1);
      // Until it is saved, the survey is still safe from the next crash.
      Record(1);
      gExpected = gSurvey;
      ResetSharedState();
      EXPECT_EQ(LoadCaptureJournal(), 4);
      ExpectSameSurvey("a crash after the recovery");
    } else {
      EXPECT_EQ(gSurvey.records.count, 0);
      EXPECT_FALSE(TestState(STATE_CHANGED));
      EXPECT_FALSE(fs::exists(gPaths.journalFile)) << "No removes the journal";
    }
    DiscardCaptureJournal();
  }
}

// A copy started while another records leaves the other's journal alone: no question
// whatever the answer would be, nothing removed or written over, its own records not
// journaled. Locks belong to open files, so two opens within one process conflict too.
TEST_F(CaptureJournalTest, OnlyOneCopyAtATimeHoldsTheJournal) {
  int ready[2];
  int release[2];
  ASSERT_EQ(pipe(ready), 0);
  ASSERT_EQ(pipe(release), 0);
  // The child is the recording copy: it records two records, which takes the journal lock, signals
  // over `ready`, then blocks reading `release`. When the parent closes its end, that read returns
  // and the child exits.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    close(release[1]);
    Record(2);  // takes the journal as it first writes it
    char byte = 'y';
    if (write(ready[1], &byte, 1) == 1) byte = read(release[0], &byte, 1) > 0;  // until the test lets go
    _exit(0);
  }
  close(ready[1]);
  close(release[0]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the recording copy has written its journal";
  close(ready[0]);
  const std::string journal = test::ReadWholeFile(gPaths.journalFile);
  shell.AnswerNext(Answer::No);
  PrepareRecovery();
  SignOnClosed();
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(shell.FrameRequests(), std::vector<int>{REQ_OPEN_PORT});
  EXPECT_EQ(shell.Status(), std::vector<std::string>{kOtherCopy});
  Record(3);
  FrameTimerTick();
  DiscardCaptureJournal();
  // The other copy's journal bytes must be untouched after this copy recorded and discarded.
  EXPECT_TRUE(test::ReadWholeFile(gPaths.journalFile) == journal) << "the journal changed";
  EXPECT_EQ(shell.LastStatus(), kOtherCopy) << "said again at its first record";

  // Once the recording copy has ended, the next start offers its records and holds them.
  close(release[1]);
  ASSERT_EQ(waitpid(child, nullptr, 0), child);
  ResetSharedState();
  PrepareRecovery();
  EXPECT_EQ(RecoveryStatus().found.records, 2);
  int other = -1;
  // After PrepareRecovery this process holds the journal's lock file, so a fresh lock attempt on
  // it reports Busy.
  EXPECT_EQ(LockFileExclusive(gPaths.journalFile + ".lock", other), FileLock::Busy);
}

TEST_F(CaptureJournalTest, AJournalWithoutRecordsOrUnreadableNeverDelaysTheStart) {
  const struct {
    const char* legend;
    const char* bytes;  // nullptr: no journal at all
    const char* status;
    // setAside marks journals moved to ".bad" with their bytes unchanged. No journal and a
    // zero-length one are simply gone, with no status.
    bool setAside;
  } cases[] = {
      {"no journal", nullptr, nullptr, false},
      {"zero-length", "", nullptr, false},
      {"not ORVANE's", "[Desktop Entry]\nName=Something else\n",
       "Unreadable capture journal set aside as ORVANE.journal.bad", true},
  };
  for (const auto& c : cases) {
    shell.Forget();
    fs::remove(gPaths.journalFile);
    fs::remove(gPaths.journalFile + ".bad");
    if (c.bytes) test::WriteWholeFile(gPaths.journalFile, c.bytes);
    PrepareRecovery();
    EXPECT_TRUE(shell.Messages().empty()) << c.legend;
    // In every case the port is requested at once and no question is asked, so the start does not
    // wait.
    EXPECT_EQ(shell.FrameRequests(), std::vector<int>{REQ_OPEN_PORT}) << c.legend;
    EXPECT_FALSE(fs::exists(gPaths.journalFile)) << c.legend;
    EXPECT_EQ(fs::exists(gPaths.journalFile + ".bad"), c.setAside) << c.legend;
    if (c.setAside) {
      EXPECT_EQ(test::ReadWholeFile(gPaths.journalFile + ".bad"), c.bytes) << c.legend;
    }
    EXPECT_EQ(shell.Status(), c.status ? std::vector<std::string>{c.status} : std::vector<std::string>{})
        << c.legend;
  }
}

// A state folder nobody may write: chmod stops an ordinary user, the immutable flag stops
// root as well.
class UnwritableFolder {
 public:
  explicit UnwritableFolder(std::string path) : path_(std::move(path)) {
    chmod(path_.c_str(), 0555);
    SetImmutable(true);
  }
  // The immutable flag is cleared before chmod, because an immutable folder's mode cannot be
  // changed.
  ~UnwritableFolder() {
    SetImmutable(false);
    chmod(path_.c_str(), 0755);
  }
  // Probes by creating a file. True when that fails; otherwise it removes the probe and returns
  // false.
  bool Holds() const {
    const std::string probe = path_ + "/probe";
    const int fd = open(probe.c_str(), O_WRONLY | O_CREAT, 0600);
    if (fd < 0) return true;
    close(fd);
    unlink(probe.c_str());
    return false;
  }

 private:
  // Reads the current flags so that only the immutable bit changes. Failures are ignored here, and
  // Holds detects whether the folder really is unwritable.
  void SetImmutable(bool on) const {
    const int fd = open(path_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    int flags = 0;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0) {
      flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
      ioctl(fd, FS_IOC_SETFLAGS, &flags);
    }
    close(fd);
  }
  std::string path_;
};

TEST_F(CaptureJournalTest, AReadOnlyStateFolderTurnsTheJournalOffButRecordingGoesOn) {
  UnwritableFolder locked(gPaths.stateFolder);
  ASSERT_TRUE(locked.Holds()) << "the state folder could not be made read-only here";
  SetState(STATE_RECORDING);
  // An interval of 1 s and a countdown of 1 make each of the three ticks store one record.
  gRecording.settings.intervalSeconds = 1;
  gRecording.countdowns.record = 1;
  for (int tick = 0; tick < 3; ++tick) FrameTimerTick();
  EXPECT_EQ(gSurvey.records.count, 3);
  EXPECT_TRUE(TestState(STATE_RECORDING));
  EXPECT_FALSE(fs::exists(gPaths.journalFile));
  const std::string off = "Crash recovery off: cannot write the capture journal in " + gPaths.stateFolder;
  int said = 0;
  // The status is counted so it must appear exactly once across the three records, not once per
  // record.
  for (const std::string& text : shell.Status()) said += text == off;
  EXPECT_EQ(said, 1) << "said once, not at every record";
  EXPECT_EQ(shell.LastStatus(), off);
}

}  // namespace
}  // namespace orvane
