// The built program with a data file on its command line, as a file manager starts it: the
// file opens once the program has started, a later start hands its file to the running
// copy and ends, and a wrong command line is refused before any window shows.

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>
#include <string>

#include "child_process.h"
#include "data/settings_file.h"
#include "expected_file.h"
#include "run_command.h"
#include "test_environment.h"

namespace orvane {
namespace {

constexpr const char* kUsage = "Usage: orvane [FILE.DAT]\n";

std::string Sample(const std::string& name) { return test::SampleDataPath("datafiles/" + name); }

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(OpenFileProgramTest, AWrongCommandLineIsRefusedWithTheUsage) {
  struct Case {
    std::vector<std::string> words;
    int status;
    std::string out;
    std::string err;
  } cases[] = {
      {{"--help"}, 0, "", ""},
      {{"-h", "RUN1.DAT"}, 0, "", ""},
      {{"-x"}, 2, "", std::string("orvane: unknown option '-x'\n") + kUsage},
      {{"--geometry", "RUN1.DAT"}, 2, "", std::string("orvane: unknown option '--geometry'\n") + kUsage},
      {{"RUN1.DAT", "RUN2.DAT"}, 2, "", std::string("orvane: one data file at most\n") + kUsage},
  };
  for (const Case& c : cases) {
    std::vector<std::string> argv{ORVANE_PROGRAM};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    SCOPED_TRACE(c.words[0]);
    // No display: none is needed to say what is wrong.
    const test::CommandResult result = test::RunCommand(argv);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.err);
    if (c.status == 0) {
      EXPECT_EQ(result.out.rfind(kUsage, 0), 0u) << result.out;
      EXPECT_NE(result.out.find("When ORVANE already runs, that copy comes to the front and opens the file."),
                std::string::npos);
    } else {
      EXPECT_EQ(result.out, "");
    }
  }
}

class OpenFileProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folder.isValid());
    home = folder.path().toStdString();
    test::UseOwnHome(home);
    WriteSetting("Port", "PC Port", "/nonexistent/orvane-test-port");
    // The samples name calibration files of other machines; loading them is not the point.
    WriteSetting("General", "Load stored data", "0");
  }

  // The test's settings and journal, a single-instance socket of its own, the debug log.
  std::map<std::string, std::string> Environment() const {
    std::map<std::string, std::string> environment = test::OwnHomeEnvironment(home);
    environment["ORVANE_DEBUG"] = "1";
    environment["QT_QPA_PLATFORM"] = "offscreen";
    return environment;
  }

  // Waits up to timeoutMs for the log to hold the text.
  static bool LogShows(const std::string& log, const std::string& text, int timeoutMs) {
    return QTest::qWaitFor([&] { return FileText(log).find(text) != std::string::npos; }, timeoutMs);
  }

  QTemporaryDir folder;
  std::string home;
};

TEST_F(OpenFileProgram, TheFileOpensAtStartAndALaterStartHandsItsFileOver) {
  const std::string log = home + "/first.log";
  test::ChildProcess first;
  ASSERT_TRUE(first.Start(ORVANE_PROGRAM, {Sample("v1_4_city.DAT")}, Environment(), log));
  // After the four seconds of the sign-on picture.
  EXPECT_TRUE(LogShows(log, "orvane: data file '" + Sample("v1_4_city.DAT") + "' opened: 21 records", 10000))
      << FileText(log);

  // A later start, in the samples' folder, with a name relative to it.
  char before[4096];
  ASSERT_TRUE(getcwd(before, sizeof before));
  ASSERT_EQ(chdir(test::SampleDataPath("datafiles").c_str()), 0);
  test::ChildProcess second;
  const bool started = second.Start(ORVANE_PROGRAM, {"v1_1_ridge.DAT"}, Environment(), home + "/second.log");
  ASSERT_EQ(chdir(before), 0);
  ASSERT_TRUE(started);
  int status = -1;
  ASSERT_TRUE(second.WaitForExit(5000, &status)) << "the later start ends once it has handed its file over";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
  EXPECT_TRUE(LogShows(log, "orvane: data file '" + Sample("v1_1_ridge.DAT") + "' opened: 8 records", 5000))
      << FileText(log);

  first.Signal(SIGTERM);
  ASSERT_TRUE(first.WaitForExit(5000, &status));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
}

}  // namespace
}  // namespace orvane
