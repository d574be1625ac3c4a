// orvane-dat as a user runs it, on the sample data files of every version: what it prints,
// the files it writes (byte for byte what the program's own routines give), its status,
// and that it never touches the settings.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_file_load.h"
#include "app/startup_settings.h"
#include "base/clock.h"
#include "base/state_word.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "expected_file.h"
#include "exports/export_format.h"
#include "exports/export_text.h"
#include "exports/statistics_text.h"
#include "exports/survey_id.h"
#include "files/cal_file.h"
#include "files/data_file.h"
#include "files/listing_file.h"
#include "run_command.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/listing_commands.h"
#include "views/plot_style.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr const char* kTool = ORVANE_DAT_TOOL;

// One sample data file: name is the file's stem, used in the tool's messages and in temporary file
// names, and path is the full path passed to the tool.
struct Sample {
  std::string name;
  std::string path;
  std::string outcome;  // ok, cut_short, corrupted or incorrect_format, as its .expected file says
};

std::vector<Sample> AllSamples() {
  std::vector<Sample> samples;
  // Lists every .DAT file in the sample folder; each one needs a matching .expected file beside
  // it, read for its outcome item.
  for (const auto& entry : std::filesystem::directory_iterator(test::SampleDataPath("datafiles"))) {
    if (entry.path().extension() != ".DAT") continue;
    const std::string name = entry.path().stem();
    const auto expected = test::ReadItemLines(test::SampleDataPath("datafiles/" + name + ".expected"));
    const std::string outcome = test::ItemValue(expected, "outcome");
    samples.push_back({name, entry.path(), outcome});
  }
  // A directory iterator gives no set order, so the samples are sorted by name; this keeps runs
  // repeatable and keeps the order of the all-at-once check the same each time.
  std::sort(samples.begin(), samples.end(), [](const Sample& a, const Sample& b) { return a.name < b.name; });
  return samples;
}

// Under a watchdog: a tool that waits for ever (on a FIFO a data file names) fails with 124.
test::CommandResult Dat(std::vector<std::string> words) {
  // Puts the watchdog and the tool's path in front of the tool's own arguments, so each run is
  // limited to 60 seconds.
  words.insert(words.begin(), {"timeout", "60", kTool});
  return test::RunCommand(words);
}

class OrvaneDatTest : public test::CoreTest {
 protected:
  // Every test starts from a user settings file with two entries written here. Its text is kept so
  // that TearDown can show the tool left it alone.
  void SetUp() override {
    CoreTest::SetUp();
    // A settings file of the user's own, which no command may change.
    WriteSetting("VSX3300", "Input channel", "3");
    WriteSetting("Plot", "Power break 1", "70");
    settingsBefore = SettingsText();
  }
  void TearDown() override {
    // Compares the settings text byte for byte with what was kept; a test that writes settings
    // itself has to take a new snapshot first.
    EXPECT_EQ(SettingsText(), settingsBefore);
    CoreTest::TearDown();
  }

  // The program's own Open as the tool reads a file: the settings as read at start-up (the
  // VSX3300 input channel for a file without one), nothing held before.
  void ReadAsTheProgram(const std::string& path, DamagedFile damaged = DamagedFile::Refuse) {
    // Mirrors the tool's start-up: settings are loaded first, then stored-data flags, plot
    // colours, channel names and tags are cleared. A file that has no input channel then takes the
    // one from the settings, and nothing from an earlier read carries over.
    LoadStartupSettings();
    ClearState(STATE_LOAD_STORED_DATA | STATE_CHECK_STORED_DATA);
    LoadPlotColours();
    ResetChannelNames();
    gSurvey.tags.count = 0;
    const DataFileRead read = LoadDataFile(path.c_str(), nullptr, damaged);
    // Only a read that gives records counts; a refused or failed read stops the calling test here,
    // before the program's output would be compared with the tool's.
    ASSERT_TRUE(read == DataFileRead::Read || read == DataFileRead::CutShort ||
                read == DataFileRead::Salvaged);
    SetDataFileName(path.c_str());
  }

  // What the tool says of a file cut short, once the program has read it.
  static std::string CutShortWarning(const Sample& sample) {
    // Names only the file (stem plus .DAT), not its path, and gives the record count the program's
    // read reached. It must be called after ReadAsTheProgram on the same sample.
    return "orvane-dat: Data read from file '" + sample.name + ".DAT', file cut short after " +
           std::to_string(gSurvey.records.count) + " records\n";
  }

  std::string settingsBefore;
};

TEST_F(OrvaneDatTest, CheckReadsEverySampleWholeOrSaysWhyNot) {
  const std::vector<Sample> samples = AllSamples();
  // Guards against a missing or nearly empty sample folder, which would let every loop below pass
  // without checking anything.
  ASSERT_GE(samples.size(), 14u);
  std::vector<std::string> all;
  bool anyBad = false;
  for (const Sample& sample : samples) {
    SCOPED_TRACE(sample.name);
    all.push_back(sample.path);
    // Records whether any sample is bad, so the all-at-once run below is sure to include a file
    // that must make its status 1.
    anyBad = anyBad || sample.outcome != "ok";
    const test::CommandResult run = Dat({"check", sample.path});
    if (sample.outcome == "ok") {
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.err, "");
      ReadAsTheProgram(sample.path);
      // The version is printed as 1 plus a point and the number DataFileVersion returns, so a
      // return of 4 gives "version 1.4". The record and tag counts are those the program's own
      // read produced.
      EXPECT_EQ(run.out, sample.path + ": ok, version 1." +
                             std::to_string(DataFileVersion(sample.path.c_str())) + ", " +
                             std::to_string(gSurvey.records.count) + " records, " +
                             std::to_string(gSurvey.tags.count) + " tags\n");
    } else if (sample.outcome == "cut_short") {
      // A file cut short is still read, but check fails it and writes only the warning, on
      // standard error.
      EXPECT_EQ(run.status, 1) << "only a whole file passes";
      EXPECT_EQ(run.out, "");
      ReadAsTheProgram(sample.path);
      EXPECT_EQ(run.err, CutShortWarning(sample));
    } else {
      EXPECT_EQ(run.status, 1);
      EXPECT_EQ(run.out, "");
      // Any outcome other than ok or cut_short is matched to one of two messages: corrupted gives
      // "File corrupted", and anything else gives "Incorrect format".
      const char* words = sample.outcome == "corrupted" ? "File corrupted" : "Incorrect format";
      EXPECT_EQ(run.err, "orvane-dat: File '" + sample.path + "' " + words + "\n");
    }
  }
  // Without a bad file, status 1 in the multi-file run could not be told apart from a pass.
  ASSERT_TRUE(anyBad);
  // All at once: every file is checked, and one bad file makes the status 1.
  std::vector<std::string> words = {"check"};
  words.insert(words.end(), all.begin(), all.end());
  const test::CommandResult run = Dat(words);
  EXPECT_EQ(run.status, 1);
  // In the multi-file run only ok files write a line to standard output. Cut-short and bad files
  // write to standard error, so the newline count must equal the number of ok samples.
  EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'),
            std::count_if(samples.begin(), samples.end(), [](const Sample& s) { return s.outcome == "ok"; }));

  // A file that does not exist fails with an opening error, not a format error.
  const test::CommandResult missing = Dat({"check", TempPath("no-such.DAT")});
  EXPECT_EQ(missing.status, 1);
  EXPECT_EQ(missing.err, "orvane-dat: Error opening file '" + TempPath("no-such.DAT") + "'\n");
}

TEST_F(OrvaneDatTest, UpgradeWritesWhatTheProgramsSaveWrites) {
  for (const Sample& sample : AllSamples()) {
    SCOPED_TRACE(sample.name);
    const std::string upgraded = TempPath(sample.name + "-1.4.DAT");
    const test::CommandResult run = Dat({"upgrade", sample.path, "-o", upgraded});
    // Corrupted files and files of the wrong format are refused, and no output file may be left
    // behind. Cut-short files are upgraded from the records that could be read.
    if (sample.outcome != "ok" && sample.outcome != "cut_short") {
      EXPECT_EQ(run.status, 1);
      EXPECT_FALSE(std::filesystem::exists(upgraded));
      continue;
    }
    EXPECT_EQ(run.status, 0) << run.err;
    ReadAsTheProgram(sample.path);
    EXPECT_EQ(run.err, sample.outcome == "cut_short" ? CutShortWarning(sample) : "");
    const std::string saved = TempPath(sample.name + "-saved.DAT");
    // The program's Save is run on the same loaded survey, and its bytes are the reference the
    // tool's output must match.
    ASSERT_TRUE(WriteDataFile(saved.c_str()));
    EXPECT_EQ(test::ReadWholeFile(upgraded), test::ReadWholeFile(saved));
    // Upgrade always writes version 4, which the tool reports as 1.4.
    EXPECT_EQ(DataFileVersion(upgraded.c_str()), 4);
    // A file already at 1.4 must come back unchanged, byte for byte.
    if (DataFileVersion(sample.path.c_str()) == 4) {
      EXPECT_EQ(test::ReadWholeFile(upgraded), test::ReadWholeFile(sample.path));
    }
  }
  // The no-folder directory is never created, so opening the output fails and the tool must report
  // that nothing was saved.
  const test::CommandResult unwritable =
      Dat({"upgrade", test::SampleDataPath("datafiles/v1_4_city.DAT"), "-o", TempPath("no-folder/x.DAT")});
  EXPECT_EQ(unwritable.status, 1);
  EXPECT_EQ(unwritable.err, "orvane-dat: Error opening file, data not saved\n");
}

TEST_F(OrvaneDatTest, ExportWritesWhatTheProgramsExportWrites) {
  for (const Sample& sample : AllSamples()) {
    if (sample.outcome != "ok") continue;
    // Walks the first kTextExportFormats entries of ExportFormat, as FormatInfo names them, and
    // runs each text export on each ok sample.
    for (int f = 0; f < kTextExportFormats; ++f) {
      const ExportFormatInfo& info = FormatInfo(static_cast<ExportFormat>(f));
      SCOPED_TRACE(sample.name + " as " + info.name);
      const std::string out = TempPath(sample.name + info.extension);
      const test::CommandResult run =
          Dat({"export", "--format", info.name, "--calibration", "current", sample.path, "-o", out});
      EXPECT_EQ(run.status, 0) << run.err;
      ReadAsTheProgram(sample.path);
      // With --calibration current the tool uses the start-up calibration, so the in-process
      // export must load the same calibration before building its text.
      LoadStartupCalibration();
      std::string expected;
      BuildExport(gSurvey, gCal, gViews.plotStyle, {static_cast<ExportFormat>(f), 0}, expected);
      EXPECT_EQ(test::ReadWholeFile(out), expected);
    }
  }
}

// A data file names the calibration it was recorded with; the export takes it from there
// unless the current one is asked for, and says so when it cannot.
TEST_F(OrvaneDatTest, ExportTakesTheStoredCalibrationWhereItCan) {
  const std::string cal = TempPath("steep.cal");
  // A two-point table from raw 0 to 0 and raw 255 to 510 has a slope of 2. Raw 12 reads as 24
  // under this table, which makes it easy to tell apart from the start-up calibration.
  gCal[0].count = 2;
  gCal[0].points[0] = {0, {}, 0.0f};
  gCal[0].points[1] = {255, {}, 510.0f};
  // Writes table 0 to steep.cal; the survey saved below names this file as channel 1's stored
  // calibration.
  ASSERT_TRUE(WriteCalFile(cal.c_str(), 0));
  ReadAsTheProgram(test::SampleDataPath("datafiles/v1_4_city.DAT"));
  std::snprintf(gSurvey.header.calFile[0], kPathSize, "%s", cal.c_str());
  // Channel 2's stored calibration names a file that does not exist, so the tool must fall back to
  // the settings' file and say so.
  std::snprintf(gSurvey.header.calFile[1], kPathSize, "%s", TempPath("gone.cal").c_str());
  const std::string fifo = TempPath("fifo.cal");  // no one writes it: a plain open would wait for ever
  // The FIFO gets mode 0600 and must be created before it is named as channel 3's calibration. It
  // checks that the tool does not block on a calibration path that can be opened but never gives
  // data.
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::snprintf(gSurvey.header.calFile[2], kPathSize, "%s", fifo.c_str());
  const std::string survey = TempPath("city.DAT");
  ASSERT_TRUE(WriteDataFile(survey.c_str()));
  // Index 0 is channel 1 and index 1 is the second record, which is the CSV row that starts "2,"
  // and is looked up below.
  const int raw = gSurvey.records.reading[0][1];  // 12: 24 by the stored table
  ASSERT_EQ(raw, 12);
  LoadStartupCalibration();
  std::string current;
  // Formats channel 1's current-calibration value for raw 12 with AppendFloat, giving the text the
  // test expects in the CSV field.
  AppendFloat(current, gCal[0].lookup[raw]);

  struct Case {
    const char* calibration;
    std::string value;
    std::string err;
  };
  // With stored, channel 1 gives 24 from steep.cal, and channels 2 and 3 each write an opening
  // error and a note that they keep the settings' file. With current, the start-up value is used
  // and nothing is written to standard error.
  const Case cases[] = {
      {"stored", "24",
       "orvane-dat: Error opening calibration file '" + TempPath("gone.cal") +
           "'\norvane-dat: channel 2 keeps the calibration file the settings name\n"
           "orvane-dat: Error opening calibration file '" +
           fifo + "'\norvane-dat: channel 3 keeps the calibration file the settings name\n"},
      {"current", current, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calibration);
    const std::string out = TempPath("city.csv");
    const test::CommandResult run =
        Dat({"export", "--format=csv", "--calibration", c.calibration, survey, "-o", out});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, c.err);
    const std::string csv = test::ReadWholeFile(out);
    // Finds record 2's row from the line end before it, so the CSV is expected to use CRLF line
    // ends.
    const std::size_t row = csv.find("\r\n2,");
    ASSERT_NE(row, std::string::npos);
    // record, time, latitude, longitude, four raw readings, then channel 1's value.
    std::size_t at = row + 2;
    // Skips past eight commas (record, time, latitude, longitude and four raw readings), which
    // leaves the next field as channel 1's calibrated value.
    for (int field = 0; field < 8; ++field) at = csv.find(',', at) + 1;
    EXPECT_EQ(csv.substr(at, csv.find(',', at) - at), c.value);
  }
}

// The time the clock hook returns while the program writes its listing, so that its "Written" line
// carries a chosen second.
uint32_t gListingTime = 0;
uint32_t ListingTime() { return gListingTime; }

// Create Listing File's bytes, once the program's copy is written in the second in which the
// tool wrote its "Written" line.
TEST_F(OrvaneDatTest, ListingExportWritesWhatCreateListingFileWrites) {
  const std::string city = test::SampleDataPath("datafiles/v1_4_city.DAT");
  const std::string out = TempPath("city.txt"), written = TempPath("written.txt");
  struct Case {
    std::vector<std::string> options;
    // Pairs each set of command-line options with the ListingFileFormat the test expects them to
    // select. The first case, with no options, gives the tool's defaults.
    ListingFileFormat format;
  } cases[] = {
      {{}, {{1, 1, 1}, 1}},  // the defaults
      {{"--lat-long", "deg-min", "--separator", "tab", "--reading", "0"}, {{2, 1, 0}, 2}},
      {{"--lat-long=deg-min-sec", "--sign", "plus-minus", "--reading", "raw", "--separator", "comma"},
       {{3, 2, -1}, 3}},
      {{"--lat-long", "milliseconds", "--reading", "0.000"}, {{4, 1, 3}, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"export",  "--format", "listing", "--calibration",
                                      "current", city,       "-o",      out};
    // Position 5 comes just after "--calibration current" and before the data file, so each case's
    // options are placed among the export options.
    words.insert(words.begin() + 5, c.options.begin(), c.options.end());
    // The tool's "Written" second lies somewhere between these two readings of the clock,
    // inclusive.
    const uint32_t before = CurrentTime();
    const test::CommandResult run = Dat(words);
    const uint32_t after = CurrentTime();
    EXPECT_EQ(run.status, 0) << run.err;
    ReadAsTheProgram(city);
    LoadStartupCalibration();
    SetClockHook(ListingTime);
    // Rewrites the program's listing once for each second in that range and stops at the first one
    // that matches. If none matches, written holds the last attempt and the comparison below
    // fails.
    for (gListingTime = before; gListingTime <= after; ++gListingTime) {
      ASSERT_TRUE(WriteListingFileAs(gSurvey, gCal, Owner::None, written, c.format, ExistingFile::Replace));
      if (test::ReadWholeFile(written) == test::ReadWholeFile(out)) break;
    }
    // Removes the hook so that later code reads the real clock again.
    SetClockHook(nullptr);
    EXPECT_EQ(test::ReadWholeFile(out), test::ReadWholeFile(written)) << c.format.latLong;
  }
}

// Milliseconds of arc for metres on the ground along a meridian (Earth radius 6371 km).
int32_t Arc(double metres) {
  // Metres divided by the radius give radians; times 180 over pi gives degrees; times 3.6e6 gives
  // milliseconds of arc. For example, Arc(1010) is about 32699.
  return static_cast<int32_t>(std::lround(metres / 6371000.0 / M_PI * 180.0 * 3.6e6));
}

// check --strict: one row per kind of record that cannot be right, and its neighbours that can.
TEST_F(OrvaneDatTest, StrictCheckNamesRecordsThatCannotBeRight) {
  constexpr uint32_t t = 1'700'000'000u;
  // Positions are stored in milliseconds of arc: 3,600,000 make one degree, and north is 51
  // degrees.
  constexpr int32_t degree = 3600000, north = 51 * degree;
  const std::string fast = "moved faster than 100 m/s from the previous record";
  const std::string nowhere = "position outside 90 degrees latitude or 180 degrees longitude";
  struct Case {
    const char* legend;
    std::vector<std::array<int64_t, 3>> records;  // latitude, longitude, time
    int record;                                   // the one at fault, 0 for none
    std::string fault;
  } cases[] = {
      {"faster than 100 m/s", {{north, 0, t}, {north + Arc(1010), 0, t + 10}}, 2, fast},
      {"east at 60 degrees north: half", {{60 * degree, 0, t}, {60 * degree, Arc(1900), t + 10}}, 0, ""},
      {"over the date line", {{0, 180 * degree - Arc(400), t}, {0, -180 * degree + Arc(400), t + 10}}, 0, ""},
      {"150 m within one second", {{north, 0, t}, {north + Arc(150), 0, t}}, 2, fast},
      {"time going back",
       {{north, 0, t}, {north, 0, t + 10}, {north, 0, t + 9}},
       3,
       "time before the previous record's"},
      {"more than a day",
       {{north, 0, t}, {north, 0, t + 86401}},
       2,
       "time more than a day after the previous record's"},
      {"no times, as older files", {{north, 0, 0}, {-north, 0, 0}}, 0, ""},
      {"latitude of 2^31 - 1", {{north, 0, t}, {2147483647, 0, t + 1}, {north, 0, t + 2}}, 2, nowhere},
      {"longitude past 180 degrees", {{0, -180 * degree - 1, 0}}, 1, nowhere},
  };
  const std::string path = TempPath("drive.DAT");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.legend);
    // Overwrites the global survey with just this case's records. Only the first count entries are
    // written, and tags are cleared so that none point past them.
    gSurvey.records.count = static_cast<int32_t>(c.records.size());
    for (std::size_t i = 0; i < c.records.size(); ++i) {
      gSurvey.records.latitude[i] = static_cast<int32_t>(c.records[i][0]);
      gSurvey.records.longitude[i] = static_cast<int32_t>(c.records[i][1]);
      gSurvey.records.time[i] = static_cast<uint32_t>(c.records[i][2]);
    }
    gSurvey.tags.count = 0;
    ASSERT_TRUE(WriteDataFile(path.c_str()));
    // Impossible records still pass a plain check, which only reads the file's structure.
    EXPECT_EQ(Dat({"check", path}).status, 0) << "without --strict the records are not looked at";
    const test::CommandResult run = Dat({"check", "--strict", path});
    // A faulty case fails with status 1 and exactly one line naming the 1-based record; a case
    // without a fault must be silent.
    EXPECT_EQ(run.status, c.record ? 1 : 0);
    EXPECT_EQ(run.err, c.record ? "orvane-dat: " + path + ": record " + std::to_string(c.record) + ": " +
                                      c.fault + "\n"
                                : "");
  }
}

// The GIS formats leave out a record of an impossible position and say so; the listing text
// file, whose form is fixed, keeps it; info's bounding box leaves it out.
TEST_F(OrvaneDatTest, ExportSaysHowManyRecordsOfImpossiblePositionsItLeftOut) {
  test::FillSurvey(3);
  // Moves record 2 one millisecond past -180 degrees longitude, so its position is impossible
  // while records 1 and 3 stay as FillSurvey made them.
  gSurvey.records.longitude[1] = -180 * 3600000 - 1;
  const std::string path = TempPath("drive.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  for (std::string format : {"gpx", "listing"}) {
    const test::CommandResult run =
        Dat({"export", "--format", format, "--calibration", "current", path, "-o", path + ".out"});
    // The count is printed as a number followed by "records" even when it is 1. The listing export
    // keeps the record and writes nothing to standard error.
    EXPECT_EQ(run.err, format == "gpx" ? "orvane-dat: 1 records with impossible positions left out\n" : "");
  }
  // The box of records 1 and 3 alone.
  const auto& r = gSurvey.records;
  std::string box = "  bounding box: latitude ";
  // Builds the expected box from records 1 and 3 only, formatted with the same AppendDegrees the
  // tool's info uses. Any trace of record 2's longitude in the output would break the match.
  AppendDegrees(box, std::min(r.latitude[0], r.latitude[2]));
  box += " to ";
  AppendDegrees(box, std::max(r.latitude[0], r.latitude[2]));
  box += ", longitude ";
  AppendDegrees(box, std::min(r.longitude[0], r.longitude[2]));
  box += " to ";
  AppendDegrees(box, std::max(r.longitude[0], r.longitude[2]));
  const test::CommandResult info = Dat({"info", path});
  EXPECT_NE(info.out.find(box + "\n"), std::string::npos) << info.out;
}

// salvage writes the whole records of a damaged file, as the program's Open reads them when
// asked and its Save writes them, and never over the file it reads.
TEST_F(OrvaneDatTest, SalvageWritesTheWholeRecordsOfADamagedFile) {
  const std::string out = TempPath("salvaged.DAT");
  struct Case {
    const char* name;
    int status;
    std::string err;
  } cases[] = {
      {"bad_v1_3_cut_in_record", 0,
       "orvane-dat: Data read from file 'bad_v1_3_cut_in_record.DAT', file damaged after 5 records\n"},
      {"bad_v1_4_trailer", 0,
       "orvane-dat: Data read from file 'bad_v1_4_trailer.DAT', file damaged after 21 records\n"},
      {"bad_v1_5_header", 1,
       "orvane-dat: File '" + test::SampleDataPath("datafiles/bad_v1_5_header.DAT") + "' Incorrect format\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = test::SampleDataPath(std::string("datafiles/") + c.name + ".DAT");
    const test::CommandResult run = Dat({"salvage", path, "-o", out});
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.err, c.err);
    if (c.status != 0) continue;
    // Reads the file as the program's Open does when asked to keep whole records, then saves it;
    // the result is the reference for the tool's output.
    ReadAsTheProgram(path, DamagedFile::ReadWholeRecords);
    const std::string saved = TempPath("saved.DAT");
    ASSERT_TRUE(WriteDataFile(saved.c_str()));
    EXPECT_EQ(test::ReadWholeFile(out), test::ReadWholeFile(saved));
  }

  // The same file under another name: refused, and the file is as it was.
  const std::string before = test::ReadWholeFile(out);
  // The "./" part makes this path string differ from out while naming the same file, so the tool
  // must recognise the file itself, not just its path text. The refusal is a usage error, with
  // status 2 and a help hint.
  const test::CommandResult run = Dat({"salvage", out, "-o", TempPath(".") + "/salvaged.DAT"});
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.err,
            "orvane-dat: salvage: the output file is the data file itself; name another (-o OUT)\n"
            "Try 'orvane-dat --help'.\n");
  // The refused run must leave the earlier salvaged file exactly as it was.
  EXPECT_EQ(test::ReadWholeFile(out), before);
}

TEST_F(OrvaneDatTest, InfoSaysWhatTheFileHolds) {
  const std::string city = test::SampleDataPath("datafiles/v1_4_city.DAT");
  const std::string harbour = test::SampleDataPath("datafiles/v1_0_harbour.DAT");
  // Two files in one run: each block starts with the path, and a blank line separates the blocks.
  const test::CommandResult run = Dat({"info", city, harbour});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  const std::string expected =
      city +
      "\n"
      "  version: 1.4\n"
      "  records: 21\n"
      "  time span: 2012-09-27T14:30:00Z to 2106-02-07T06:28:15Z\n"
      "  bounding box: latitude 0.0000000 to 51.4797700, longitude -0.0011667 to 0.0017083\n"
      "  recording start: 2012-09-27T14:29:53Z\n"
      "  interval: 250 m (by distance)\n"
      "  VSX3300 input channel: 2\n"
      "  channel 1: North mast 935\n"
      "    calibration: /home/survey/cal/north-mast-935.cal\n"
      "  channel 2: Ch 2\n"
      "    calibration: /media/archive/survey-2012-09-01/survey-2012-09-02/survey-2012-09-03/"
      "survey-2012-09-04/survey-2012-09-05/survey-2012-09-06/survey-2012-09-07/survey-2012-09-08/"
      "survey-2012-09-09/survey-2012-09-10/north-mast-935-channel-2____________________________________.cal\n"
      "  channel 3: Repeater site B - 1800 MHz band\n"
      "    calibration: none\n"
      "  channel 4: \n"
      "    calibration: Default.cal\n"
      "  tags: 5\n"
      "    record 1: Depart depot\n"
      "    record 8: On the meridian line\n"
      "    record 21: Same spot twice\n"
      "    record 8: Second tag on the same record\n"
      "    record 13: \n"
      "\n" +
      harbour +
      "\n"
      "  version: 1.0\n"
      "  records: 7\n"
      "  time span: none\n"
      "  bounding box: latitude -41.2897700 to 0.0000000, longitude 0.0000000 to 174.7823100\n"
      "  recording start: 1998-03-02T09:15:00Z\n"
      "  interval: 5 s (by time)\n"
      "  VSX3300 input channel: 3\n"  // a 1.0 file has none: the setting's
      "  channel 1: Ch 1\n"
      "    calibration: C:\\SURVEY\\CAL\\ANT1.CAL\n"
      "  channel 2: Ch 2\n"
      "    calibration: C:\\SURVEY\\CAL\\ANT2.CAL\n"
      "  channel 3: Ch 3\n"
      "    calibration: none\n"
      "  channel 4: Ch 4\n"
      "    calibration: DEFAULT.CAL\n"
      "  tags: 0\n";
  // The whole output is compared at once, so any change in labels, order, spacing or number format
  // fails the test.
  EXPECT_EQ(run.out, expected);
}

// One small survey: the Statistics box and "info --stats" show the same figures; "info
// --json" gives them to a JSON reader. Channel names in UTF-8 and in Windows-1252.
TEST_F(OrvaneDatTest, InfoStatisticsAsTheBoxShowsThemAndAsJson) {
  const std::string cal = TempPath("steps.cal");
  // Raw 10, 20, 30 and 40 map to -80, -70, -55 and -40. These are the only readings used, so every
  // statistic can be worked out by hand.
  const CalPoint points[] = {{0, {}, -100.0f}, {10, {}, -80.0f}, {20, {}, -70.0f},
                             {30, {}, -55.0f}, {40, {}, -40.0f}, {255, {}, 0.0f}};
  ASSERT_TRUE(WriteCalPoints(cal.c_str(), points, 6));
  const float breaks[3] = {-50.0f, -65.0f, -75.0f};
  for (int b = 0; b < 3; ++b)
    WriteSetting("Plot", keys::kPowerBreak[b], std::to_string(int(breaks[b])).c_str());
  // Takes a new snapshot, since this test changed the settings on purpose; TearDown then only
  // checks that the tool did not change them further.
  settingsBefore = SettingsText();
  test::FillSurvey(4);
  const uint8_t readings[kChannels][4] = {
      {10, 20, 30, 40}, {40, 40, 10, 20}, {20, 20, 20, 20}, {40, 30, 20, 10}};
  for (int c = 0; c < kChannels; ++c) {
    std::copy_n(readings[c], 4, gSurvey.records.reading[c]);
    std::strcpy(gSurvey.header.calFile[c], cal.c_str());
    // Each channel loads steps.cal and builds its lookup table, so the in-process Statistics box
    // uses the same values the stored calibration gives the tool.
    ASSERT_TRUE(LoadCalFile(cal.c_str(), c));
    BuildCalLookup(c);
  }
  ResetChannelNames();
  std::strcpy(gSurvey.channelName[0], "M\xc3\xa2t 1");
  // A single Windows-1252 byte for é. The expected box, the tool's output and the JSON all show it
  // as UTF-8 "Ché".
  std::strcpy(gSurvey.channelName[1], "Ch\xe9");
  const std::string path = TempPath("small.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  // The in-process box reads breaks from the plot style rather than the settings, so they are
  // copied in to match what the tool will read.
  std::copy_n(breaks, 3, gViews.plotStyle.powerBreak);

  // Channel 1 works out to -80, -70, -55 and -40: the mean is -245/4 = -61.25, and the median is
  // the middle pair averaged, (-70 + -55)/2 = -62.5. With breaks at -50, -65 and -75, each value
  // falls in a different band, so each band gets 25 %.
  const std::string figures =
      "Ch1\tM\xc3\xa2t 1\nCount\t\t\t4, not finite 0\nMinimum\t\t\t-80.00\nMaximum\t\t\t-40.00\n"
      "Mean\t\t\t-61.25\nMedian\t\t\t-62.50\n10th percentile\t\t-80.00\n90th percentile\t\t-40.00\n"
      "High\t\t\t25.0 % (above -50)\nMid\t\t\t25.0 % (-65 to -50)\nLow\t\t\t25.0 % (-75 to -65)\n"
      "None\t\t\t25.0 % (-75 or below)\n\n"
      "Ch2\tCh\xc3\xa9\nCount\t\t\t4, not finite 0\nMinimum\t\t\t-80.00\nMaximum\t\t\t-40.00\n"
      "Mean\t\t\t-57.50\nMedian\t\t\t-55.00\n10th percentile\t\t-80.00\n90th percentile\t\t-40.00\n"
      "High\t\t\t50.0 % (above -50)\nMid\t\t\t0.0 % (-65 to -50)\nLow\t\t\t25.0 % (-75 to -65)\n"
      "None\t\t\t25.0 % (-75 or below)\n\n"
      "Ch3\tCh 3\nCount\t\t\t4, not finite 0\nMinimum\t\t\t-70.00\nMaximum\t\t\t-70.00\n"
      "Mean\t\t\t-70.00\nMedian\t\t\t-70.00\n10th percentile\t\t-70.00\n90th percentile\t\t-70.00\n"
      "High\t\t\t0.0 % (above -50)\nMid\t\t\t0.0 % (-65 to -50)\nLow\t\t\t100.0 % (-75 to -65)\n"
      "None\t\t\t0.0 % (-75 or below)\n\n"
      "Ch4\tCh 4\nCount\t\t\t4, not finite 0\nMinimum\t\t\t-80.00\nMaximum\t\t\t-40.00\n"
      "Mean\t\t\t-61.25\nMedian\t\t\t-62.50\n10th percentile\t\t-80.00\n90th percentile\t\t-40.00\n"
      "High\t\t\t25.0 % (above -50)\nMid\t\t\t25.0 % (-65 to -50)\nLow\t\t\t25.0 % (-75 to -65)\n"
      "None\t\t\t25.0 % (-75 or below)\n\n";
  ShowStatisticsBox();
  // The Statistics box must post exactly one message through the shell; its text is the listing
  // header followed by the channel figures.
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, ListingStatisticsText(gSurvey) + figures);

  const test::CommandResult stats = Dat({"info", "--stats", path});
  EXPECT_EQ(stats.status, 0);
  EXPECT_EQ(stats.err, "");
  ASSERT_GT(stats.out.size(), figures.size());
  // info --stats may print a header of its own, but its output must end with the same figures the
  // box shows.
  EXPECT_EQ(stats.out.substr(stats.out.size() - figures.size()), figures);

  const test::CommandResult json = Dat({"info", "--json", path});
  EXPECT_EQ(json.status, 0);
  // Channels 1 and 4 hold the same four readings in a different order, so they share every
  // statistic, including this band list.
  const std::string band = R"({"colour":"high","records":1,"share":0.25},{"colour":"mid","records":1,)"
                           R"("share":0.25},{"colour":"low","records":1,"share":0.25},{"colour":"none",)"
                           R"("records":1,"share":0.25}]})";
  const std::string object =
      R"({"file":")" + path +
      R"(","records":4,"powerBreaks":[-50,-65,-75],"channels":[)"
      R"({"channel":1,"name":"Mât 1","count":4,"notFinite":0,"minimum":-80,"maximum":-40,"mean":-61.25,)"
      R"("median":-62.5,"percentile10":-80,"percentile90":-40,"bands":[)" +
      band + ',' +
      R"({"channel":2,"name":"Ché","count":4,"notFinite":0,"minimum":-80,"maximum":-40,"mean":-57.5,)"
      R"("median":-55,"percentile10":-80,"percentile90":-40,"bands":[{"colour":"high","records":2,"share":0.5},)"
      R"({"colour":"mid","records":0,"share":0},{"colour":"low","records":1,"share":0.25},)"
      R"({"colour":"none","records":1,"share":0.25}]},)"
      R"({"channel":3,"name":"Ch 3","count":4,"notFinite":0,"minimum":-70,"maximum":-70,"mean":-70,)"
      R"("median":-70,"percentile10":-70,"percentile90":-70,"bands":[{"colour":"high","records":0,"share":0},)"
      R"({"colour":"mid","records":0,"share":0},{"colour":"low","records":4,"share":1},)"
      R"({"colour":"none","records":0,"share":0}]},)"
      R"({"channel":4,"name":"Ch 4","count":4,"notFinite":0,"minimum":-80,"maximum":-40,"mean":-61.25,)"
      R"("median":-62.5,"percentile10":-80,"percentile90":-40,"bands":[)" +
      band + "]}\n";
  EXPECT_EQ(json.out, object);
  const std::string saved = TempPath("small.json");
  test::WriteWholeFile(saved, json.out);
  // Parses the saved JSON with Python's json module and prints channel 2's name and channel 3's
  // low-band share.
  const test::CommandResult read =
      test::RunCommand({"python3", "-c",
                        "import json,sys; d=json.load(open(sys.argv[1])); print(d['channels'][1]['name'], "
                        "d['channels'][2]['bands'][2]['share'])",
                        saved});
  // A share of 1 is written as a JSON integer, so Python prints it as "1", not "1.0".
  EXPECT_EQ(read.out, "Ché 1\n");
}

TEST_F(OrvaneDatTest, WrongCommandLinesAreRefusedWithStatusTwo) {
  const std::string city = test::SampleDataPath("datafiles/v1_4_city.DAT");
  const std::string out = TempPath("out.geojson");
  struct Case {
    std::vector<std::string> words;
    std::string fault;  // the first line on standard error
  };
  const Case cases[] = {
      {{}, "Usage: orvane-dat COMMAND [OPTIONS] FILE..."},
      {{"frob", city}, "orvane-dat: unknown command 'frob'"},
      {{"info"}, "orvane-dat: info: no data file given"},
      {{"info", city, "-o", out}, "orvane-dat: info writes no file: -o is not for it"},
      {{"check", "--format", "kml", city}, "orvane-dat: unknown option '--format' for check"},
      {{"export", "--format", "kml", "--json", city, "-o", out},
       "orvane-dat: unknown option '--json' for export"},
      {{"export", city, "-o", out},
       "orvane-dat: --format is geojson, kml, gpx, csv, gpkg or listing, not ''"},
      {{"export", "--format", "shp", city, "-o", out},
       "orvane-dat: --format is geojson, kml, gpx, csv, gpkg or listing, not 'shp'"},
      {{"merge", city}, "orvane-dat: merge: no output file given (-o OUT)"},
      {{"merge", "--format", "kml", city, "-o", out}, "orvane-dat: unknown option '--format' for merge"},
      {{"export", "--format", "kml", city}, "orvane-dat: export: no output file given (-o OUT)"},
      {{"export", "--format", "kml", city, city, "-o", out}, "orvane-dat: export takes one data file"},
      {{"export", "--format", "kml", "--colour-channel", "5", city, "-o", out},
       "orvane-dat: --colour-channel is 1, 2, 3, 4 or best, not '5'"},
      {{"export", "--format", "csv", "--calibration", "new", city, "-o", out},
       "orvane-dat: --calibration is stored or current, not 'new'"},
      {{"export", "--format"}, "orvane-dat: option '--format' needs a value"},
      {{"export", "--colour", "1", city, "-o", out}, "orvane-dat: unknown option '--colour'"},
      {{"upgrade", "--format", "kml", city, "-o", out}, "orvane-dat: unknown option '--format' for upgrade"},
      {{"info", "--strict", city}, "orvane-dat: unknown option '--strict' for info"},
      {{"salvage", city}, "orvane-dat: salvage: no output file given (-o OUT)"},
      {{"export", "--format", "listing", "--lat-long", "dms", city, "-o", out},
       "orvane-dat: --lat-long is deg, deg-min, deg-min-sec or milliseconds, not 'dms'"},
      {{"export", "--format", "listing", "--separator", ";", city, "-o", out},
       "orvane-dat: --separator is space, tab or comma, not ';'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const test::CommandResult run = Dat(c.words);
    // A command-line error always gives status 2, nothing on standard output and no output file.
    // Only the first line of standard error is compared, since usage lines may follow it.
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.substr(0, run.err.find('\n')), c.fault);
    EXPECT_FALSE(std::filesystem::exists(out));
  }
}

TEST_F(OrvaneDatTest, HelpForTheToolAndEachCommand) {
  struct Case {
    std::vector<std::string> words;
    std::string firstLine;
  };
  const Case cases[] = {
      {{"--help"}, "Usage: orvane-dat COMMAND [OPTIONS] FILE..."},
      {{"help"}, "Usage: orvane-dat COMMAND [OPTIONS] FILE..."},
      {{"help", "export"}, "Usage: orvane-dat export --format FORMAT [OPTIONS] FILE -o OUT"},
      {{"export", "--help"}, "Usage: orvane-dat export --format FORMAT [OPTIONS] FILE -o OUT"},
      {{"info", "-h"}, "Usage: orvane-dat info [--stats|--json] FILE..."},
      {{"upgrade", "--help"}, "Usage: orvane-dat upgrade FILE -o OUT"},
      {{"check", "--help", "x.DAT"}, "Usage: orvane-dat check [--strict] FILE..."},
      {{"salvage", "--help"}, "Usage: orvane-dat salvage FILE -o OUT"},
      {{"merge", "--help"}, "Usage: orvane-dat merge [OPTIONS] FILE... -o ARCHIVE.gpkg"},
  };
  for (const Case& c : cases) {
    const test::CommandResult run = Dat(c.words);
    // Help goes to standard output with status 0, even when a data file follows the help option,
    // as in the check case.
    EXPECT_EQ(run.status, 0) << c.firstLine;
    EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.firstLine);
    EXPECT_EQ(run.err, "");
  }
}

// merge adds each survey to the archive once, however often it is given; a file that does
// not pass check is left out with check's reason, and the status says so. export --format
// gpkg writes the same layers for one survey.
TEST_F(OrvaneDatTest, MergeAddsEachSurveyToTheArchiveOnce) {
  const std::string archive = TempPath("drives.gpkg");
  std::vector<std::string> words = {"merge", "--calibration", "current"};
  std::string added, held, counts;
  // Twenty surveys with 40 to 59 records each, starting a day apart, so each has its own survey
  // id. The expected merge lines, already-held lines and per-survey counts are built in the same
  // loop.
  for (int s = 0; s < 20; ++s) {
    const int records = 40 + s;
    test::FillSurvey(records, 1'700'000'000u + 86'400u * s);
    const std::string path = TempPath("drive" + std::to_string(s) + ".DAT");
    ASSERT_TRUE(WriteDataFile(path.c_str()));
    words.push_back(path);
    added += path + ": added to " + archive + ", " + std::to_string(records) + " records, " +
             std::to_string(gSurvey.tags.count) + " tags\n";
    held += path + ": the survey is already in " + archive + "\n";
    // One line per survey in the sqlite3 shell's default form, fields joined by "|", in the order
    // the surveys are added.
    counts += SurveyId(gSurvey.records) + "|" + std::to_string(records) + "|" +
              std::to_string(gSurvey.tags.count) + "\n";
  }
  const std::string damaged = test::SampleDataPath("datafiles/bad_v1_4_trailer.DAT");
  const std::string empty = test::SampleDataPath("datafiles/v1_4_empty.DAT");
  std::vector<std::string> first = words;
  // Position 5 comes after the first two survey paths, so the damaged file is met in the middle of
  // the run.
  first.insert(first.begin() + 5, damaged);
  first.insert(first.end(), {empty, "-o", archive});
  const test::CommandResult merged = Dat(first);
  EXPECT_EQ(merged.status, 1);
  // The damaged file writes nothing to standard output. The empty file writes a line but is not
  // added, and every other survey is reported as added, in order.
  EXPECT_EQ(merged.out, added + empty + ": no record with a possible position: nothing to add\n");
  // The damaged file's reason is exactly what check alone writes for it, followed by the tool's
  // note that it was not merged.
  EXPECT_EQ(merged.err, Dat({"check", damaged}).err + "orvane-dat: " + damaged +
                            ": not merged: it does not pass check\n");

  words.insert(words.end(), {"-o", archive});
  // The same twenty surveys given again: each is recognised as already held, nothing is added, and
  // the status is 0.
  const test::CommandResult again = Dat(words);
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, held);
  // Counts records and tags for each survey, ordered by the survey's first feature id, which
  // follows the order the surveys were added.
  const char* kPerSurvey =
      "SELECT survey, count(*), (SELECT count(*) FROM tags WHERE tags.survey = records.survey) "
      "FROM records GROUP BY survey ORDER BY min(fid)";
  EXPECT_EQ(test::RunCommand({"sqlite3", archive, kPerSurvey}).out, counts);

  const std::string single = TempPath("one.gpkg");
  // words[3] is drive0's path, so the single-survey archive must hold exactly the first line of
  // the counts.
  ASSERT_EQ(Dat({"export", "--format", "gpkg", "--calibration", "current", words[3], "-o", single}).status,
            0);
  EXPECT_EQ(test::RunCommand({"sqlite3", single, kPerSurvey}).out, counts.substr(0, counts.find('\n') + 1));

  // A survey whose writing fails half way leaves nothing of itself behind.
  test::FillSurvey(90);
  const std::string longer = TempPath("longer.DAT");
  ASSERT_TRUE(WriteDataFile(longer.c_str()));
  // The trigger aborts the insert of record 60, so writing the 90-record survey fails part way
  // through.
  test::RunCommand({"sqlite3", archive,
                    "CREATE TRIGGER stop BEFORE INSERT ON records WHEN NEW.record = 60 "
                    "BEGIN SELECT RAISE(ABORT, 'the disk is gone'); END"});
  const test::CommandResult broken = Dat({"merge", "--calibration", "current", longer, "-o", archive});
  EXPECT_EQ(broken.status, 1);
  EXPECT_NE(broken.err.find("orvane-dat: " + archive + ": cannot write the survey: "), std::string::npos)
      << broken.err;
  // The archive's per-survey counts are unchanged, so none of the failed survey's records or tags
  // were kept.
  EXPECT_EQ(test::RunCommand({"sqlite3", archive, kPerSurvey}).out, counts);

  const std::string notArchive = TempPath("notes.gpkg");
  test::WriteWholeFile(notArchive, "not a database\n");
  const test::CommandResult refused = Dat({"merge", "--calibration", "current", words[3], "-o", notArchive});
  EXPECT_EQ(refused.status, 1);
  EXPECT_EQ(refused.err, "orvane-dat: " + notArchive + ": cannot open it as a GeoPackage\n");
  // The test also checks that no notes.qml appears beside the file that was refused.
  EXPECT_FALSE(std::filesystem::exists(TempPath("notes.qml")));
}

}  // namespace
}  // namespace orvane
