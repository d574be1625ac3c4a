// What a save killed half-way leaves behind: never a damaged file, and nothing at all once
// the next save of the same file has run.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "base/atomic_file.h"
#include "file_faults.h"
#include "test_environment.h"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// The contents of save number n: a first line naming n and the length, then bytes that
// follow from n, so a file cut short or mixed from two saves is seen.
std::string SaveContents(unsigned n) {
  const std::size_t size = 4096 + (n * 7919u) % 60000;
  std::string bytes = "save " + std::to_string(n) + " " + std::to_string(size) + "\n";
  uint32_t x = n * 2654435761u + 1;
  while (bytes.size() < size) {
    x = x * 1664525u + 1013904223u;
    bytes += static_cast<char>('a' + (x >> 24) % 26);
  }
  return bytes;
}

bool IsWholeSave(const std::string& bytes) {
  unsigned n = 0;
  std::size_t size = 0;
  if (std::sscanf(bytes.c_str(), "save %u %zu\n", &n, &size) != 2) return false;
  return bytes == SaveContents(n);
}

bool Save(const std::string& path, unsigned n) {
  const std::string bytes = SaveContents(n);
  return ReplaceFileWhole(path, bytes.data(), bytes.size());
}

// A process that has ended and been collected: its id names no process.
pid_t EndedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// A process that has ended but that nobody has collected yet; the caller collects it.
pid_t UncollectedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  const std::string stat = "/proc/" + std::to_string(child) + "/stat";
  for (int wait = 0; wait < 1000; ++wait) {
    const std::string text = test::ReadWholeFile(stat);
    const std::size_t close = text.rfind(')');
    if (close != std::string::npos && text.compare(close, 3, ") Z") == 0) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return child;
}

class AtomicFileLeftoversTest : public test::CoreTest {
 protected:
  void TearDown() override {
    UseUnnamedTemporaryFiles(true);
    CoreTest::TearDown();
  }
};

TEST_F(AtomicFileLeftoversTest, TheNewContentsHaveNoNameUntilTheyAreWhole) {
  const std::string folder = TempPath("saves");
  fs::create_directory(folder);
  const std::string path = folder + "/survey.DAT";
  ASSERT_TRUE(Save(path, 1));
  AtomicFile file;
  ASSERT_TRUE(BeginReplaceFile(file, path));
  EXPECT_TRUE(file.temp.empty()) << "the temporary file has a name on a file system with unnamed ones";
  EXPECT_EQ(test::FilesIn(folder), std::vector<std::string>{"survey.DAT"});
  const std::string bytes = SaveContents(2);
  ASSERT_TRUE(FinishReplaceFile(file, bytes.data(), bytes.size()));
  EXPECT_EQ(test::ReadWholeFile(path), bytes);
  EXPECT_EQ(test::FilesIn(folder), std::vector<std::string>{"survey.DAT"});
}

TEST_F(AtomicFileLeftoversTest, TheNextSaveRemovesTemporaryFilesOfProcessesThatHaveEnded) {
  const std::string ended = std::to_string(EndedProcess());
  const pid_t uncollected = UncollectedProcess();
  const std::string self = std::to_string(getpid());
  struct Case {
    std::string name;
    bool removed;
    const char* legend;
  };
  const std::vector<Case> cases = {
      {"survey.DAT.~" + ended + "-3", true, "its process has ended"},
      {"survey.DAT.~" + std::to_string(uncollected) + "-0", true, "its process has ended, not yet collected"},
      {"survey.DAT.~" + self + "-99", false, "this process may still be writing it"},
      {"survey.DAT.~1-5", false, "process 1 runs"},
      {"other.DAT.~" + ended + "-1", false, "another file's"},
      {"survey.DAT.~" + ended, false, "no sequence number: not a temporary file"},
      {"survey.DAT.~" + ended + "-1x", false, "not a temporary file"},
      {"survey.DAT.~0-1", false, "no process has id 0"},
      {"survey.DAT.~-" + ended + "-1", false, "no process has a negative id"},
      {"xsurvey.DAT.~" + ended + "-1", false, "another file's"},
  };
  for (const bool unnamed : {true, false}) {
    UseUnnamedTemporaryFiles(unnamed);
    const std::string folder = TempPath(unnamed ? "unnamed" : "named");
    fs::create_directory(folder);
    for (const Case& c : cases) test::WriteWholeFile(folder + "/" + c.name, "left behind");
    ASSERT_TRUE(Save(folder + "/survey.DAT", 7));
    for (const Case& c : cases) {
      EXPECT_EQ(fs::exists(folder + "/" + c.name), !c.removed) << c.legend << ": " << c.name;
    }
    EXPECT_TRUE(IsWholeSave(test::ReadWholeFile(folder + "/survey.DAT")));
  }
  waitpid(uncollected, nullptr, 0);
}

// A child saves the same file over and over and is killed at a random moment, a hundred
// times and more; each time the file must be one save whole, and the next save must leave
// the target alone in its folder.
TEST_F(AtomicFileLeftoversTest, ASaveKilledAtAnyMomentLeavesOneWholeSaveAndTheNextSaveCleansUp) {
  constexpr int kRounds = 60;
  std::mt19937 random(20240611);
  int kills = 0;
  for (const bool unnamed : {true, false}) {
    UseUnnamedTemporaryFiles(unnamed);
    const std::string folder = TempPath(unnamed ? "unnamed" : "named");
    fs::create_directory(folder);
    const std::string target = folder + "/survey.DAT";
    ASSERT_TRUE(Save(target, 0));
    int leftBehind = 0;
    for (int round = 1; round <= kRounds; ++round) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        for (unsigned n = round * 100000u;; ++n) Save(target, n);
      }
      std::this_thread::sleep_for(std::chrono::microseconds(500 + random() % 8000));
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      ++kills;
      ASSERT_TRUE(IsWholeSave(test::ReadWholeFile(target))) << "round " << round;
      leftBehind += static_cast<int>(test::FilesIn(folder).size()) - 1;

      ASSERT_TRUE(Save(target, round));
      ASSERT_EQ(test::FilesIn(folder), std::vector<std::string>{"survey.DAT"}) << "round " << round;
      ASSERT_EQ(test::ReadWholeFile(target), SaveContents(round));
    }
    if (!unnamed) {
      EXPECT_GT(leftBehind, 0) << "no kill caught a named temporary file: the test proved nothing";
    }
  }
  EXPECT_GE(kills, 100);
}

}  // namespace
}  // namespace orvane
