// Run by hand: orvane-dat push of 50 full surveys (800,000 records, 50,000 tags) against
// psql's \copy of the same rows as CSV into the same tables, on a private server of the
// bench's own, each load into empty tables. The push should reach at least half psql's rate.
//
//   build/bin/archive_push_bench

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "data/survey.h"
#include "files/data_file.h"
#include "private_postgres.h"
#include "sample_survey.h"

namespace {

// The record rate divides by kSurveys times kStoreCapacity, so with 16000 records a store, 50
// surveys make the 800,000 rows the push and the copy each load.
constexpr int kSurveys = 50;
constexpr const char* kPsql = "/usr/lib/postgresql/15/bin/psql";

// Runs the command through the shell and returns its wall-clock time in seconds; a command that
// exits non-zero is reported on stderr, but its time is still returned and used.
double Seconds(const std::string& command) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main() {
  using namespace orvane;
  // A non-empty reason means the private server cannot run here, so the bench stops with status 1
  // before starting anything.
  const std::string missing = test::PrivatePostgres::MissingReason();
  if (!missing.empty()) {
    std::fprintf(stderr, "%s\n", missing.c_str());
    return 1;
  }
  test::PrivatePostgres server;
  std::string fault;
  if (!server.Start(fault)) {
    std::fprintf(stderr, "%s\n", fault.c_str());
    return 1;
  }
  // Set in this process's environment so that every psql started through std::system inherits the
  // password.
  setenv("PGPASSWORD", test::PrivatePostgres::kPassword, 1);
  // mkdtemp rewrites the XXXXXX in place, which is why the pattern is a writable array and not a
  // string literal.
  char pattern[] = "/tmp/orvane-push-bench-XXXXXX";
  const std::string folder = mkdtemp(pattern);

  std::string files;
  for (int k = 0; k < kSurveys; ++k) {
    // Each survey is refilled and then shifted, so the 50 files differ: survey 3 adds 259,200 to
    // every time and 60,000 to every latitude.
    test::FillFullStore();
    for (int i = 0; i < kStoreCapacity; ++i) {
      gSurvey.records.time[i] += static_cast<uint32_t>(k) * 86'400u;
      gSurvey.records.latitude[i] += k * 20'000;
    }
    // The header's start time follows the shifted first record.
    gSurvey.header.startTime = gSurvey.records.time[0];
    const std::string path = folder + "/s" + std::to_string(k) + ".DAT";
    WriteDataFile(path.c_str());
    files += " " + path;
  }

  const std::string push = std::string(ORVANE_DAT_TOOL) + " push --to '" + server.Connection() + "'" + files + " >/dev/null";
  const std::string psql = std::string(kPsql) + " -q '" + server.Connection() + "'";
  // Run before each timed load, so both loads start from empty tables.
  const std::string empty = psql + " -c 'TRUNCATE records, tags, surveys'";
  // The rows the push wrote, as CSV, for psql to load.
  const std::string records = "record,time,ch1_raw,ch2_raw,ch3_raw,ch4_raw,ch1_value,ch2_value,ch3_value,ch4_value,"
                              "ch1_name,ch2_name,ch3_name,ch4_name,fix,diff,fresh,input,tags,survey,survey_start,geom";
  const std::string tags = "survey,record,text,geom";
  // This first push is untimed and only fills the tables, so that psql can export exactly the rows
  // the push writes.
  Seconds(push);
  Seconds(psql + " -c '\\copy (SELECT " + records + " FROM records) TO " + folder + "/records.csv CSV'");
  Seconds(psql + " -c '\\copy (SELECT " + tags + " FROM tags) TO " + folder + "/tags.csv CSV'");

  Seconds(empty);
  const double copied = Seconds(psql + " -c '\\copy records (" + records + ") FROM " + folder +
                                "/records.csv CSV' -c '\\copy tags (" + tags + ") FROM " + folder + "/tags.csv CSV'");
  Seconds(empty);
  const double pushed = Seconds(push);

  // copied / pushed equals the push rate over the psql rate because the rows cancel: a 10 s copy
  // against a 16 s push gives 0.62.
  const double rows = kSurveys * kStoreCapacity;
  std::printf("push:       %.2f s, %.0f records/s\n", pushed, rows / pushed);
  std::printf("psql \\copy: %.2f s, %.0f records/s\n", copied, rows / copied);
  std::printf("push rate / psql rate: %.2f (target at least 0.5)\n", copied / pushed);
  Seconds("rm -rf " + folder);
  return 0;
}
