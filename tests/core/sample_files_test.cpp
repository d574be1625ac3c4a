// Sample data files of every version, read by the program and compared with what their
// .expected files say. Both were written by tests/data/make_samples.py, field by field,
// without the program's reader or writer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "app/data_file_load.h"
#include "controller/accessory_modes.h"
#include "data/survey.h"
#include "expected_file.h"
#include "files/data_file.h"
#include "test_environment.h"

namespace orvane {
namespace {

// What the program holds before each read, so that a file's absent fields and a refused
// file can be told from what the file gave.
constexpr int kInputChannelBefore = 6;
constexpr int kRecordsBefore = 3;
const char* const kChannelNameBefore[4] = {"Before 1", "Before 2", "Before 3", "Before 4"};
const char* const kTagBefore[2] = {"before a", "before b"};

void InstallBefore() {
  gSurvey.header.startTime = 1;
  gSurvey.header.intervalSeconds = 2;
  gSurvey.header.intervalMeters = 3;
  gSurvey.header.distanceMode = 1;
  gSurvey.header.inputChannel = kInputChannelBefore;
  for (int c = 0; c < 4; ++c) {
    std::snprintf(gSurvey.header.calFile[c], sizeof gSurvey.header.calFile[c], "before%d.cal", c + 1);
    std::snprintf(gSurvey.channelName[c], sizeof gSurvey.channelName[c], "%s", kChannelNameBefore[c]);
  }
  gAccessory.vsxInputChannel = kInputChannelBefore;
  gSurvey.records.count = kRecordsBefore;
  for (int i = 0; i < kRecordsBefore; ++i) {
    gSurvey.records.flags[i] = REC_DATA_FRESH;
    gSurvey.records.inputNumber[i] = 0;
    for (int c = 0; c < kChannels; ++c) gSurvey.records.reading[c][i] = static_cast<uint8_t>(i + c);
    gSurvey.records.latitude[i] = 1000 * i;
    gSurvey.records.longitude[i] = -1000 * i;
    gSurvey.records.time[i] = 77u + static_cast<uint32_t>(i);
  }
  gSurvey.tags.count = 2;
  for (int p = 0; p < 2; ++p) {
    gSurvey.tags.recordIndex[p] = p;
    std::snprintf(gSurvey.tags.text[p], sizeof gSurvey.tags.text[p], "%s", kTagBefore[p]);
  }
}

std::vector<std::string> ExpectedLines(const std::string& name) {
  return test::ReadItemLines(test::SampleDataPath("datafiles/" + name + ".expected"));
}

std::string SamplePath(const std::string& name) { return test::SampleDataPath("datafiles/" + name + ".DAT"); }

// Where two byte strings first differ (npos when they are equal), so a failing comparison
// of whole files says where to look.
std::size_t FirstDifference(const std::string& a, const std::string& b) {
  const std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return i;
  }
  return a.size() == b.size() ? std::string::npos : n;
}

// Record i and tag p of the store, in the words of an expected file.
std::string RecordLine(int i) {
  char line[160];
  std::snprintf(line, sizeof line,
                "record %d flags 0x%02X input %d readings %d %d %d %d latitude %d longitude %d time %u", i,
                gSurvey.records.flags[i], gSurvey.records.inputNumber[i], gSurvey.records.reading[0][i],
                gSurvey.records.reading[1][i], gSurvey.records.reading[2][i], gSurvey.records.reading[3][i],
                gSurvey.records.latitude[i], gSurvey.records.longitude[i], gSurvey.records.time[i]);
  return line;
}

std::string TagLine(int p) {
  std::string line = "tag " + std::to_string(gSurvey.tags.recordIndex[p]) + " " + gSurvey.tags.text[p];
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

// Compares what the program holds after a successful read with every line of the
// expected file; each failure names the sample and the line.
void CheckHeld(const std::string& name, const std::vector<std::string>& lines) {
  int tag = 0;
  for (const std::string& line : lines) {
    SCOPED_TRACE(name + ": " + line);
    std::istringstream in(line);
    std::string key;
    in >> key;
    long long n = 0;
    if (key == "outcome" || key == "rewrite") continue;
    if (key == "start_time" && in >> n) {
      EXPECT_EQ(gSurvey.header.startTime, n);
    } else if (key == "interval_seconds" && in >> n) {
      EXPECT_EQ(gSurvey.header.intervalSeconds, n);
    } else if (key == "interval_meters" && in >> n) {
      EXPECT_EQ(gSurvey.header.intervalMeters, n);
    } else if (key == "distance_mode" && in >> n) {
      EXPECT_EQ(gSurvey.header.distanceMode, n);
    } else if (key == "input_channel") {
      // Absent from the file: the header takes the current setting. Present: the file's
      // channel also becomes the setting.
      const int channel = test::TextAfterWords(line, 1) == "unchanged"
                              ? kInputChannelBefore
                              : std::stoi(test::TextAfterWords(line, 1));
      EXPECT_EQ(gSurvey.header.inputChannel, channel);
      EXPECT_EQ(gAccessory.vsxInputChannel, channel);
    } else if (key == "cal_file" && in >> n) {
      EXPECT_EQ(std::string(gSurvey.header.calFile[n - 1]), test::TextAfterWords(line, 2));
    } else if (key == "channel_name" && in >> n) {
      EXPECT_EQ(std::string(gSurvey.channelName[n - 1]), test::TextAfterWords(line, 2));
    } else if (line == "channel_names unchanged") {
      for (int c = 0; c < 4; ++c) EXPECT_STREQ(gSurvey.channelName[c], kChannelNameBefore[c]);
    } else if (key == "record_count" && in >> n) {
      EXPECT_EQ(gSurvey.records.count, n);
    } else if (key == "record" && in >> n) {
      ASSERT_LT(n, gSurvey.records.count);
      EXPECT_EQ(RecordLine(static_cast<int>(n)), line);
    } else if (key == "tag_count" && in >> n) {
      EXPECT_EQ(gSurvey.tags.count, n);
    } else if (key == "tag") {
      ASSERT_LT(tag, gSurvey.tags.count);
      EXPECT_EQ(TagLine(tag++), line);
    } else if (line == "tags unchanged") {
      ASSERT_EQ(gSurvey.tags.count, 2);
      for (int p = 0; p < 2; ++p) {
        EXPECT_EQ(gSurvey.tags.recordIndex[p], p);
        EXPECT_STREQ(gSurvey.tags.text[p], kTagBefore[p]);
      }
    } else {
      ADD_FAILURE() << "line not understood";
    }
  }
}

std::string Outcome(const std::vector<std::string>& lines) { return test::ItemValue(lines, "outcome"); }

bool RewritesIdentically(const std::vector<std::string>& lines) {
  return test::ItemValue(lines, "rewrite") == "identical";
}

// Every sample the comparison covers.
const char* const kSamples[] = {
    "v1_0_harbour",
    "v1_1_ridge",
    "v1_2_coast",
    "v1_3_valley",
    "v1_4_city",
    "v1_4_empty",
    "bad_v1_0_cut_in_record",
    "bad_v1_1_cut_in_record",
    "bad_v1_3_cut_in_record",
    "bad_v1_4_count_too_large",
    "bad_v1_2_count_20000",
    "bad_v1_4_trailer",
    "bad_v1_5_header",
    "bad_cal_file",
};

using SampleFilesTest = test::CoreTest;

TEST_F(SampleFilesTest, EverySampleReadsAsItsExpectedFileSays) {
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = ExpectedLines(name);
    ASSERT_FALSE(lines.empty()) << "no expected file";
    const std::string path = SamplePath(name);
    InstallBefore();
    shell.Forget();
    const DataFileRead result = LoadDataFile(path.c_str());
    const std::string outcome = Outcome(lines);

    if (outcome == "ok") {
      EXPECT_EQ(result, DataFileRead::Read);
      EXPECT_TRUE(shell.Messages().empty());
      EXPECT_EQ(shell.LastStatus(), "Data read from file '" + std::string(name) + ".DAT'");
      CheckHeld(name, lines);
    } else if (outcome == "cut_short") {
      EXPECT_EQ(result, DataFileRead::CutShort);
      EXPECT_TRUE(shell.Messages().empty());
      EXPECT_EQ(shell.LastStatus(), "Data read from file '" + std::string(name) +
                                        ".DAT', file cut short after " +
                                        std::to_string(gSurvey.records.count) + " records");
      CheckHeld(name, lines);
    } else if (outcome == "corrupted") {
      EXPECT_EQ(result, DataFileRead::Corrupted);
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, "File '" + path + "'\nFile corrupted");
      EXPECT_EQ(gSurvey.records.count, 0);
      EXPECT_EQ(gSurvey.tags.count, 0);
      for (const auto& file : gSurvey.header.calFile) EXPECT_STREQ(file, "");
    } else if (outcome == "incorrect_format") {
      EXPECT_EQ(result, DataFileRead::Failed);
      ASSERT_EQ(shell.Messages().size(), 1u);
      EXPECT_EQ(shell.Messages()[0].text, "File '" + path + "'\nIncorrect format");
      EXPECT_EQ(gSurvey.records.count, kRecordsBefore);
      EXPECT_EQ(gSurvey.records.time[2], 79u);
      EXPECT_EQ(gSurvey.header.startTime, 1u);
      EXPECT_STREQ(gSurvey.header.calFile[3], "before4.cal");
      CheckHeld(name, {"input_channel unchanged", "channel_names unchanged", "tags unchanged"});
    } else {
      ADD_FAILURE() << "unknown outcome '" << outcome << "'";
    }
  }
}

// Saving what was read and opening the saved file gives the same survey, older versions
// upgraded; a version 1.4 sample saved again is the very same bytes.
TEST_F(SampleFilesTest, SavedSamplesReopenUnchanged) {
  const std::string saved = TempPath("saved.DAT");
  for (const char* name : kSamples) {
    SCOPED_TRACE(name);
    const std::vector<std::string> lines = ExpectedLines(name);
    if (Outcome(lines) != "ok" && Outcome(lines) != "cut_short") continue;
    const std::string path = SamplePath(name);
    InstallBefore();
    ASSERT_NE(LoadDataFile(path.c_str()), DataFileRead::Failed);
    ASSERT_TRUE(WriteDataFile(saved.c_str()));
    if (RewritesIdentically(lines)) {
      EXPECT_EQ(FirstDifference(test::ReadWholeFile(saved), test::ReadWholeFile(path)), std::string::npos);
    }

    InstallBefore();
    ASSERT_EQ(LoadDataFile(saved.c_str()), DataFileRead::Read);
    CheckHeld(name, lines);
  }
}

}  // namespace
}  // namespace orvane
