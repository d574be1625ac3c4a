// The survey archive against a PostgreSQL server with PostGIS of the test's own: orvane-dat
// push as a user runs it, the rows it leaves, and that a failed, refused or killed push
// leaves no part of a survey.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>

#include "child_process.h"
#include "data/calibration.h"
#include "data/survey.h"
#include "exports/postgis_push.h"
#include "exports/push_dialog.h"
#include "exports/survey_id.h"
#include "files/data_file.h"
#include "private_postgres.h"
#include "run_command.h"
#include "sample_survey.h"
#include "test_environment.h"

namespace orvane {
namespace {

constexpr const char* kTool = ORVANE_DAT_TOOL;

// Polls every 5 ms until the event, for up to 30 s.
bool WaitFor(const std::function<bool()>& event) {
  for (int k = 0; k < 6000; ++k) {
    if (event()) return true;
    const timespec pause{0, 5'000'000};
    nanosleep(&pause, nullptr);
  }
  return false;
}

class ArchivePushTest : public test::CoreTest {
 protected:
  static void SetUpTestSuite() {
    missing_ = test::PrivatePostgres::MissingReason();
    if (!missing_.empty()) return;
    server_ = new test::PrivatePostgres;
    if (!server_->Start(startFault_)) {
      delete server_;  // its folder goes too
      server_ = nullptr;
    }
  }
  static void TearDownTestSuite() {
    delete server_;
    server_ = nullptr;
  }
  void SetUp() override {
    if (!missing_.empty()) GTEST_SKIP() << missing_;
    ASSERT_TRUE(server_) << startFault_;
    CoreTest::SetUp();
    setenv("PGPASSWORD", test::PrivatePostgres::kPassword, 1);
    ASSERT_EQ(server_->Query("DROP TABLE IF EXISTS records, tags, surveys"), "");  // each case from an empty archive
  }

  // Survey k of a season: its own day, start and place, count records.
  std::string WriteSurvey(int k, int count) {
    const uint32_t start = 1'700'000'000u + static_cast<uint32_t>(k) * 86'400u;
    test::FillSurvey(count, start);
    for (int i = 0; i < count; ++i) {
      gSurvey.records.latitude[i] += k * 20'000;
      gSurvey.records.longitude[i] -= k * 30'000;
    }
    gSurvey.header.startTime = k % 2 ? start : 0;
    const std::string path = TempPath("s" + std::to_string(k) + ".DAT");
    EXPECT_TRUE(WriteDataFile(path.c_str()));
    return path;
  }

  static test::CommandResult Push(std::vector<std::string> files, const std::string& to) {
    files.insert(files.begin(), {"timeout", "120", kTool, "push", "--to", to});
    return test::RunCommand(files);
  }

  static std::string Count(const std::string& table) { return server_->Query("SELECT count(*) FROM " + table); }

  inline static test::PrivatePostgres* server_ = nullptr;
  inline static std::string missing_;
  inline static std::string startFault_;
};

// The season pushed twice at once into a database without the tables, then again: each
// survey is there once, with every record a map can place and every tag.
TEST_F(ArchivePushTest, FiftySurveysArriveOnceWithTheirRecordsTagsAndExtent) {
  std::vector<std::string> files;
  int records = 0, tags = 0, withoutStart = 0;
  double box[4] = {180, 90, -180, -90};  // west, south, east, north
  for (int k = 0; k < 50; ++k) {
    const int count = 200 + 10 * k;
    files.push_back(WriteSurvey(k, count));
    if (k == 7) {
      gSurvey.records.latitude[3] = 100 * 3'600'000;  // no map can place it
      ASSERT_TRUE(WriteDataFile(files.back().c_str()));
    }
    for (int i = 0; i < count; ++i) {
      if (k == 7 && i == 3) continue;
      const double lon = gSurvey.records.longitude[i] / 3.6e6, lat = gSurvey.records.latitude[i] / 3.6e6;
      box[0] = std::min(box[0], lon), box[1] = std::min(box[1], lat);
      box[2] = std::max(box[2], lon), box[3] = std::max(box[3], lat);
    }
    records += count - (k == 7);
    tags += gSurvey.tags.count;
    if (gSurvey.header.startTime == 0) withoutStart += count;
  }

  test::ChildProcess pushes[2];
  std::vector<std::string> arguments = {"push", "--to", server_->Connection()};
  arguments.insert(arguments.end(), files.begin(), files.end());
  for (int p = 0; p < 2; ++p) ASSERT_TRUE(pushes[p].Start(kTool, arguments, {}, TempPath("push" + std::to_string(p))));
  std::string said;
  for (int p = 0; p < 2; ++p) {
    int status = -1;
    ASSERT_TRUE(pushes[p].WaitForExit(120'000, &status));
    EXPECT_EQ(status, 0);
    said += test::ReadWholeFile(TempPath("push" + std::to_string(p)));
  }
  const auto times = [&said](const std::string& text) {
    int n = 0;
    for (std::size_t at = said.find(text); at != std::string::npos; at = said.find(text, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(times(" added as survey "), 50) << said;
  EXPECT_EQ(times(" is already in the archive; nothing added\n"), 50);
  EXPECT_EQ(times("orvane-dat: " + files[7] + ": 1 records with impossible positions left out\n"), 1);
  EXPECT_EQ(times("\n"), 101);  // nothing else, no notice of the server's
  std::istringstream extent(server_->Query(
      "SELECT concat_ws(' ', ST_XMin(e), ST_YMin(e), ST_XMax(e), ST_YMax(e)) FROM (SELECT ST_Extent(geom) e FROM "
      "records) b"));
  for (const double expected : box) {
    double value = 0;
    extent >> value;
    EXPECT_NEAR(value, expected, 1e-5);  // the extent is kept in single precision
  }

  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Count("records"), std::to_string(records));
    EXPECT_EQ(Count("tags"), std::to_string(tags));
    EXPECT_EQ(Count("surveys"), "50");
    EXPECT_EQ(Count("records WHERE survey_start IS NULL"), std::to_string(withoutStart));
    if (round == 0) {
      EXPECT_EQ(Push(files, server_->Connection()).status, 0);
    }
  }
}

// ORVANE's own push: the dialog's OK refuses what cannot be pushed and keeps the dialog
// open; else it remembers the connection, pushes, and says what came of it. The values are
// typed as the exports write them: NULL where they leave one out; tags joined; texts that
// COPY must escape.
TEST_F(ArchivePushTest, TheProgramsPushSaysWhatCameOfItAndTypesEachField) {
  test::FillSurvey(40);
  ResetChannelNames();
  gSurvey.header.startTime = 0;
  gSurvey.records.time[7] = 0;
  gSurvey.records.flags[7] = REC_GPS_DIFF;
  std::strcpy(gSurvey.tags.text[gSurvey.tags.count], "Pylon\tB\\");
  gSurvey.tags.recordIndex[gSurvey.tags.count++] = 7;
  UseIdentityCalibration();
  std::fill(std::begin(gCal[0].lookup), std::end(gCal[0].lookup), std::numeric_limits<float>::quiet_NaN());
  std::fill(std::begin(gCal[1].lookup), std::end(gCal[1].lookup), std::numeric_limits<float>::infinity());
  const std::string id = SurveyId(gSurvey.records);
  struct Row {
    int records;
    std::string connection;
    bool closes;
    std::string said;
  };
  const Row rows[] = {
      {40, "", false, "No connection specified"},
      {40, server_->Connection() + " password=x", false,
       "The connection string holds a password.\nGive it in PGPASSWORD or ~/.pgpass instead."},
      {0, server_->Connection(), false, "No records to push"},
      {40, server_->Connection(), true, "40 records and 3 tags added as survey " + id},
      {40, server_->Connection(), true, "survey " + id + " is already in the archive; nothing added"},
  };
  for (const Row& row : rows) {
    gSurvey.records.count = row.records;
    const std::size_t before = shell.Messages().size();
    EXPECT_EQ(ApplyPush(row.connection), row.closes) << row.said;
    ASSERT_EQ(shell.Messages().size(), before + 1);
    EXPECT_EQ(shell.Messages().back().text, row.said);
    EXPECT_EQ(shell.Messages().back().icon, row.closes ? Icon::Information : Icon::Exclamation);
    EXPECT_EQ(CurrentPushConnection(), row.closes ? server_->Connection() : "");
  }

  const std::string raw3 = std::to_string(gSurvey.records.reading[2][7]);
  EXPECT_EQ(server_->Query("SELECT concat_ws('|', survey, survey_start IS NULL, record, time IS NULL, ch3_raw, "
                           "ch1_value IS NULL, ch2_value IS NULL, ch3_value, ch4_name, fix, diff, fresh, input IS NULL, "
                           "tags, round(ST_X(geom)::numeric * 3600000, 3), round(ST_Y(geom)::numeric * 3600000, 3), "
                           "ST_SRID(geom)) FROM records WHERE record = 8"),
            id + "|t|8|t|" + raw3 + "|t|t|" + raw3 + "|Ch 4|f|t|f|t|Bridge; Pylon\tB\\|" +
                std::to_string(gSurvey.records.longitude[7]) + ".000|" + std::to_string(gSurvey.records.latitude[7]) +
                ".000|4326");
  EXPECT_EQ(server_->Query("SELECT string_agg(text, '|' ORDER BY fid) FROM tags WHERE record = 8 AND "
                           "ST_Equals(geom, (SELECT geom FROM records WHERE record = 8))"),
            "Bridge|Pylon\tB\\");
}

// Each refusal names the file and the reason, never the password, and adds nothing.
TEST_F(ArchivePushTest, AFailedConnectionNamesTheFileAndAddsNothing) {
  const std::string file = WriteSurvey(1, 100);
  const std::string socket = server_->Connection().substr(5, server_->Connection().find(' ') - 5);
  struct Row {
    std::string to;
    const char* password;
    int status;
    std::string err;
  };
  const Row rows[] = {
      {server_->Connection(), "wrong-Pw-3", 1,
       file + ": connection to server on socket \"" + socket +
           "/.s.PGSQL.5432\" failed: FATAL:  password authentication failed for user \"pusher\""},
      {server_->Connection() + " password=Sesame-7q", test::PrivatePostgres::kPassword, 2,
       "push: the connection string holds a password; give it in PGPASSWORD or ~/.pgpass instead"},
      {"postgresql://pusher:Sesame-7q@localhost/archive", test::PrivatePostgres::kPassword, 2,
       "push: the connection string holds a password; give it in PGPASSWORD or ~/.pgpass instead"},
      {"dbname='archive", test::PrivatePostgres::kPassword, 1,
       file + ": unterminated quoted string in connection info string"},
      {server_->Connection("bare"), test::PrivatePostgres::kPassword, 1,
       file + ": the database has no PostGIS extension (CREATE EXTENSION postgis; as its owner)"},
  };
  for (const Row& row : rows) {
    setenv("PGPASSWORD", row.password, 1);
    const test::CommandResult run = Push({file}, row.to);
    EXPECT_EQ(run.status, row.status) << row.to;
    EXPECT_EQ(run.err, "orvane-dat: " + row.err + "\n");
    EXPECT_EQ(run.err.find(row.password), std::string::npos);
    EXPECT_EQ(run.out, "");
  }
  EXPECT_EQ(server_->Query("SELECT count(*) FROM pg_tables WHERE tablename IN ('records', 'tags', 'surveys')"), "0");
}

// The push is stopped while its survey's records are sent and its tags wait for a lock the
// test holds: killed, or its connection ended by the server. Neither leaves a part of the
// survey; after the connection ends, the next file is still pushed.
TEST_F(ArchivePushTest, AnInterruptedPushLeavesNoPartOfItsSurvey) {
  const std::string small = WriteSurvey(1, 100);
  const std::string later = WriteSurvey(2, 100);
  const std::string laterId = SurveyId(gSurvey.records);
  const std::string big = WriteSurvey(3, kStoreCapacity);
  ASSERT_EQ(Push({small}, server_->Connection()).status, 0);
  const auto waitingPush = [] {
    return server_->Query("SELECT pid FROM pg_stat_activity WHERE application_name = 'orvane' AND "
                          "wait_event_type = 'Lock' AND query LIKE 'COPY \"tags\"%'");
  };

  for (const bool kill : {true, false}) {
    test::AdminSession lock(*server_);
    ASSERT_EQ(lock.Query("BEGIN; LOCK TABLE tags IN SHARE MODE"), "");
    test::ChildProcess push;
    const std::string output = TempPath(kill ? "killed.txt" : "ended.txt");
    ASSERT_TRUE(push.Start(kTool, {"push", "--to", server_->Connection(), big, later}, {}, output));
    ASSERT_TRUE(WaitFor([&] { return !waitingPush().empty(); }));
    int status = 0;
    if (kill) {
      push.Signal(SIGKILL);
      ASSERT_TRUE(push.WaitForExit(30'000, &status));
      EXPECT_TRUE(WIFSIGNALED(status));
      lock.Query("ROLLBACK");
    } else {
      EXPECT_EQ(server_->Query("SELECT pg_terminate_backend(" + waitingPush() + ")"), "t");
      lock.Query("ROLLBACK");  // the next file's push takes the same lock
      ASSERT_TRUE(push.WaitForExit(60'000, &status));
      EXPECT_EQ(WEXITSTATUS(status), 1);
      EXPECT_EQ(test::ReadWholeFile(output), "orvane-dat: " + big +
                                                 ": FATAL:  terminating connection due to administrator command\n" +
                                                 later + ": 100 records and 4 tags added as survey " + laterId +
                                                 "\n");
    }
    ASSERT_TRUE(WaitFor([] {
      return server_->Query("SELECT count(*) FROM pg_stat_activity WHERE application_name = 'orvane'") == "0";
    }));
    EXPECT_EQ(Count("records"), kill ? "100" : "200");
    EXPECT_EQ(Count("surveys"), kill ? "1" : "2");
  }
}

}  // namespace
}  // namespace orvane
