/*
 * Tests reading and writing survey data files against a byte-level model of the format.
 * FileBuilder writes fields little-endian, BuildFile lays out a Survey as any version from 1.0 to
 * 1.4 would, Install copies a Survey into gSurvey, and Held copies it back out. Two stores are
 * compared by building both as 1.4 bytes. The tests call WriteDataFile, LoadDataFile or
 * ReadDataFile on files in a temporary folder, then check the bytes, the store, the status lines,
 * the busy pointer and the message boxes. The fixture resets the VSX input channel and the channel
 * names before each test, because loading an older file keeps or uses them.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/data_file_load.h"
#include "app/recording_header.h"
#include "base/state_word.h"
#include "controller/accessory_modes.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "file_faults.h"
#include "files/data_file.h"
#include "test_environment.h"
#include "views/listing_view.h"

namespace orvane {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

// Indexed by version 0 to 4 for 1.0 to 1.4. Each header is written padded with NULs to 26 bytes.
const char* const kHeaders[5] = {"[ORVANE - data file v1.0]", "[ORVANE - data file v1.1]",
                                 "[ORVANE - data file v1.2]", "[ORVANE - data file v1.3]",
                                 "[ORVANE - data file v1.4]"};

// One survey as a file describes it.
struct Survey {
  // Fields in file order. Versions 1.0 to 1.2 have no time, so their records are 14 bytes instead
  // of 18.
  struct Record {
    uint8_t flags, input, reading[4];
    int32_t latitude, longitude;
    uint32_t time;
  };
  struct Tag {
    int32_t index;
    std::string text;
  };
  // The defaults differ from the values a loader supplies for absent fields (5, 500, 0 and the
  // held input channel), so a field that was not read shows up as a difference.
  uint32_t startTime = 0x5F000000;
  int32_t intervalSeconds = 7;
  int32_t intervalMeters = 250;
  uint8_t distanceMode = 1;
  int16_t inputChannel = 2;
  // The 31-character channel name and the 50-character tag leave exactly room for a NUL in their
  // 32 and 51 bytes.
  std::string calFile[4] = {"/cal/one.cal", "C:\\ORVANE\\Default.cal", "", "three.cal"};
  std::string channelName[4] = {"North", "Ch 2", "Long name of thirty one chars!!", ""};
  // Extreme values (-1, the largest and smallest int32, the largest uint32) must round-trip with
  // their signs intact.
  std::vector<Record> records = {
      {0x14, 3, {1, 2, 3, 4}, 183600000, -7200000, 1600000000},
      {0x3C, 0, {255, 0, 128, 9}, -1, 2147483647, 4294967295u},
      {0x00, 9, {0, 0, 0, 0}, -2147483647 - 1, 0, 1},
  };
  std::vector<Tag> tags = {{2, "gate"}, {0, "bridge of fifty characters, exactly fifty of them"}};
};

// Writes the bytes of a data file of any version, field by field.
class FileBuilder {
 public:
  // Bytes are appended low byte first, so U32(0x01020304) writes 04 03 02 01.
  void U8(uint8_t v) { bytes += static_cast<char>(v); }
  void U16(uint16_t v) {
    U8(v & 0xFF);
    U8(v >> 8);
  }
  void U32(uint32_t v) {
    U16(v & 0xFFFF);
    U16(v >> 16);
  }
  // Cuts longer text and pads shorter text with NULs, so a text of exactly size characters gets no
  // NUL.
  void Text(const std::string& text, std::size_t size) {
    std::string field = text;
    field.resize(size, '\0');
    bytes += field;
  }
  std::string bytes;
};

// version counts from 0 for 1.0. The layout is: 26-byte header; start time; interval seconds from
// 1.1; interval metres and distance mode from 1.2; input channel from 1.1; four 260-byte
// calibration names; four 32-byte channel names from 1.4; record count and records; then, from
// 1.2, tag count, 55-byte tags and the 6-byte trailer. In 1.4 the record count therefore sits at
// 26 + 15 + 1040 + 128 = 1209.
std::string BuildFile(const Survey& s, int version) {
  FileBuilder b;
  b.Text(kHeaders[version], 26);
  b.U32(s.startTime);
  if (version >= 1) b.U32(static_cast<uint32_t>(s.intervalSeconds));
  if (version >= 2) {
    b.U32(static_cast<uint32_t>(s.intervalMeters));
    b.U8(s.distanceMode);
  }
  if (version >= 1) b.U16(static_cast<uint16_t>(s.inputChannel));
  for (const auto& name : s.calFile) b.Text(name, 260);
  if (version >= 4) {
    for (const auto& name : s.channelName) b.Text(name, 32);
  }
  b.U32(static_cast<uint32_t>(s.records.size()));
  for (const auto& r : s.records) {
    b.U8(r.flags);
    b.U8(r.input);
    for (uint8_t reading : r.reading) b.U8(reading);
    b.U32(static_cast<uint32_t>(r.latitude));
    b.U32(static_cast<uint32_t>(r.longitude));
    if (version >= 3) b.U32(r.time);
  }
  // Versions 1.0 and 1.1 end after the records, with no tags and no trailer.
  if (version < 2) return b.bytes;
  b.U32(static_cast<uint32_t>(s.tags.size()));
  for (const auto& t : s.tags) {
    b.U32(static_cast<uint32_t>(t.index));
    b.Text(t.text, 51);
  }
  b.Text("[End]", 6);
  return b.bytes;
}

// snprintf cuts each name to its field and always ends it with a NUL.
void Install(const Survey& s) {
  gSurvey.header.startTime = s.startTime;
  gSurvey.header.intervalSeconds = s.intervalSeconds;
  gSurvey.header.intervalMeters = s.intervalMeters;
  gSurvey.header.distanceMode = s.distanceMode;
  gSurvey.header.inputChannel = s.inputChannel;
  for (int c = 0; c < 4; ++c) {
    std::snprintf(gSurvey.header.calFile[c], sizeof gSurvey.header.calFile[c], "%s", s.calFile[c].c_str());
    std::snprintf(gSurvey.channelName[c], sizeof gSurvey.channelName[c], "%s", s.channelName[c].c_str());
  }
  gSurvey.records.count = static_cast<int32_t>(s.records.size());
  for (std::size_t i = 0; i < s.records.size(); ++i) {
    const auto& r = s.records[i];
    gSurvey.records.flags[i] = r.flags;
    gSurvey.records.inputNumber[i] = r.input;
    for (int c = 0; c < 4; ++c) gSurvey.records.reading[c][i] = r.reading[c];
    gSurvey.records.latitude[i] = r.latitude;
    gSurvey.records.longitude[i] = r.longitude;
    gSurvey.records.time[i] = r.time;
  }
  gSurvey.tags.count = static_cast<int16_t>(s.tags.size());
  for (std::size_t p = 0; p < s.tags.size(); ++p) {
    gSurvey.tags.recordIndex[p] = s.tags[p].index;
    std::snprintf(gSurvey.tags.text[p], sizeof gSurvey.tags.text[p], "%s", s.tags[p].text.c_str());
  }
}

// The survey the store holds now.
Survey Held() {
  Survey s;
  s.startTime = gSurvey.header.startTime;
  s.intervalSeconds = gSurvey.header.intervalSeconds;
  s.intervalMeters = gSurvey.header.intervalMeters;
  s.distanceMode = gSurvey.header.distanceMode;
  s.inputChannel = gSurvey.header.inputChannel;
  for (int c = 0; c < 4; ++c) {
    s.calFile[c] = gSurvey.header.calFile[c];
    s.channelName[c] = gSurvey.channelName[c];
  }
  // Clears the constructor's default records and tags before copying in the store's.
  s.records.clear();
  for (int i = 0; i < gSurvey.records.count; ++i) {
    s.records.push_back({gSurvey.records.flags[i],
                         gSurvey.records.inputNumber[i],
                         {gSurvey.records.reading[0][i], gSurvey.records.reading[1][i],
                          gSurvey.records.reading[2][i], gSurvey.records.reading[3][i]},
                         gSurvey.records.latitude[i],
                         gSurvey.records.longitude[i],
                         gSurvey.records.time[i]});
  }
  s.tags.clear();
  for (int p = 0; p < gSurvey.tags.count; ++p)
    s.tags.push_back({gSurvey.tags.recordIndex[p], gSurvey.tags.text[p]});
  return s;
}

class DataFileTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Each test gets its own data folder under the temporary path.
    folder = TempPath("data");
    std::filesystem::create_directory(folder);
    gAccessory.vsxInputChannel = 0;
    ResetChannelNames();
  }
  std::string Path(const std::string& name) const { return folder + "/" + name; }
  std::string folder;
};

TEST_F(DataFileTest, EmptyStoreIsWrittenByteForByte) {
  Survey s;
  s.records.clear();
  s.tags.clear();
  s.channelName[3] = "Ch 4";
  Install(s);
  // Calibration name 2 is filled with 'x' and ended after three characters, which shows whether
  // bytes past the NUL leak into the file.
  std::memset(gSurvey.header.calFile[2], 'x', sizeof gSurvey.header.calFile[2]);
  gSurvey.header.calFile[2][3] = '\0';  // "xxx", then bytes that must not reach the file
  const std::string path = Path("empty.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  const std::string bytes = ReadWholeFile(path);

  // 1223 = 26 header + 15 header fields + 1040 calibration names + 128 channel names + 4 record
  // count + 4 tag count + 6 trailer.
  ASSERT_EQ(bytes.size(), 1223u);
  EXPECT_EQ(bytes.substr(0, 26), std::string("[ORVANE - data file v1.4]\0", 26));
  EXPECT_EQ(bytes.substr(26, 15),
            std::string("\x00\x00\x00\x5F\x07\x00\x00\x00\xFA\x00\x00\x00\x01\x02\x00", 15));
  EXPECT_EQ(bytes.substr(41, 260), std::string("/cal/one.cal") + std::string(248, '\0'));
  // 41 + 520 is the third calibration name, two 260-byte fields in.
  EXPECT_EQ(bytes.substr(41 + 520, 260), std::string("xxx") + std::string(257, '\0'));
  EXPECT_EQ(bytes.substr(1081, 32), std::string("North") + std::string(27, '\0'));
  // 1081 + 3*32 = 1177, the fourth channel name.
  EXPECT_EQ(bytes.substr(1177, 32), std::string("Ch 4") + std::string(28, '\0'));
  EXPECT_EQ(bytes.substr(1209, 8), std::string(8, '\0')) << "record count and tag count";
  EXPECT_EQ(bytes.substr(1217), std::string("[End]\0", 6));
  EXPECT_EQ(shell.Status(),
            (std::vector<std::string>{"Opening file 'empty.DAT'", "Data written to file 'empty.DAT'"}));
  // The busy pointer is shown for the write and taken down afterwards.
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

TEST_F(DataFileTest, RecordsAndTagsAreLaidOutAsVersionFourteen) {
  const Survey s;
  Install(s);
  const std::string path = Path("survey.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  const std::string bytes = ReadWholeFile(path);
  EXPECT_EQ(bytes, BuildFile(s, 4));
  // Three 18-byte records and two 55-byte tags (a 4-byte index and 51 bytes of text) added to the
  // empty file's size.
  EXPECT_EQ(bytes.size(), 1223u + 3 * 18 + 2 * 55);
  // The first record, field by field: flags, input, readings, latitude, longitude, time.
  EXPECT_EQ(bytes.substr(1213, 18), std::string("\x14\x03\x01\x02\x03\x04"
                                                "\x80\x83\xF1\x0A"
                                                "\x00\x23\x92\xFF"
                                                "\x00\x10\x5E\x5F",
                                                18));
}

TEST_F(DataFileTest, ReadsBackWhatItWrote) {
  Survey s;
  Install(s);
  const std::string path = Path("survey.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  // The store is first overwritten with other values, so a successful load must replace every
  // field.
  Install(Survey{
      .startTime = 1, .intervalSeconds = 2, .calFile = {}, .channelName = {}, .records = {}, .tags = {}});
  shell.Forget();

  ASSERT_EQ(LoadDataFile(path.c_str()), DataFileRead::Read);
  const Survey held = Held();
  EXPECT_EQ(BuildFile(held, 4), BuildFile(s, 4));
  // Loading applies the file's input channel to the VSX setting.
  EXPECT_EQ(gAccessory.vsxInputChannel, 2);
  EXPECT_EQ(shell.Status(),
            (std::vector<std::string>{"Opening file 'survey.DAT'", "Data read from file 'survey.DAT'"}));
  EXPECT_TRUE(shell.Messages().empty());
}

TEST_F(DataFileTest, FullStoreRoundTrip) {
  Survey s;
  // 16000 records and 1000 tags, the most the loader accepts according to the damaged-file cases
  // below.
  s.records.resize(16000);
  for (int i = 0; i < 16000; ++i) {
    // Every field varies with i, so a shifted or swapped record would differ.
    s.records[i] = {static_cast<uint8_t>(i),
                    static_cast<uint8_t>(i >> 8),
                    {1, 2, 3, static_cast<uint8_t>(i)},
                    i * 1000,
                    -i,
                    static_cast<uint32_t>(i) * 7u};
  }
  s.tags.resize(1000);
  for (int p = 0; p < 1000; ++p) s.tags[p] = {p * 16, "tag " + std::to_string(p)};
  Install(s);
  const std::string path = Path("full.DAT");
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  EXPECT_EQ(ReadWholeFile(path).size(), 1223u + 16000 * 18 + 1000 * 55);
  // Emptied so that the load must bring back every record.
  EmptySurvey();
  ASSERT_EQ(LoadDataFile(path.c_str()), DataFileRead::Read);
  EXPECT_EQ(BuildFile(Held(), 4), BuildFile(s, 4));
}

// Older files: the values taken for absent fields, then the upgrade to 1.4 on saving.
TEST_F(DataFileTest, ReadsOlderVersionsAndUpgradesThem) {
  struct Case {
    const char* legend;
    int version;
    bool hasIntervalSeconds, hasMeters, hasInputChannel, hasTimes, hasTags;
  } cases[] = {
      {"1.0: start time, names and short records only", 0, false, false, false, false, false},
      {"1.1: adds interval seconds and the input channel", 1, true, false, true, false, false},
      {"1.2: adds metres, distance mode, tags and trailer", 2, true, true, true, false, true},
      {"1.3: adds record times", 3, true, true, true, true, true},
  };
  for (const Case& c : cases) {
    Survey before;
    before.channelName[0] = "Kept 1";
    before.channelName[3] = "Kept 4";
    // The tag at 7 points past the file's three records; the eight records held before leave it
    // valid until the load.
    before.tags = {{1, "kept"}, {7, "past the file's records"}, {0, "kept too"}};
    before.records.resize(8);
    Install(before);
    gAccessory.vsxInputChannel = 3;
    const Survey file;
    const std::string path = Path("old.DAT");
    WriteWholeFile(path, BuildFile(file, c.version));

    ASSERT_EQ(LoadDataFile(path.c_str()), DataFileRead::Read) << c.legend;
    Survey expected = file;
    // Absent fields take 5 seconds, 500 metres, distance mode 0, and the held VSX input channel
    // (here 3).
    if (!c.hasIntervalSeconds) expected.intervalSeconds = 5;
    if (!c.hasMeters) {
      expected.intervalMeters = 500;
      expected.distanceMode = 0;
    }
    if (!c.hasInputChannel) expected.inputChannel = 3;
    // Records without times read back with time 0.
    for (auto& r : expected.records) r.time = c.hasTimes ? r.time : 0;
    // Only 1.4 files hold channel names, so older ones keep the names already held.
    for (int n = 0; n < 4; ++n) expected.channelName[n] = before.channelName[n];
    // Versions without tags keep only the held tags that still point inside the new three records:
    // 1 and 0 stay, 7 goes.
    if (!c.hasTags) expected.tags = {{1, "kept"}, {0, "kept too"}};
    EXPECT_EQ(Held().tags.size(), expected.tags.size()) << c.legend;
    EXPECT_EQ(BuildFile(Held(), 4), BuildFile(expected, 4)) << c.legend;
    EXPECT_EQ(gAccessory.vsxInputChannel, c.hasInputChannel ? 2 : 3) << c.legend;

    const std::string upgraded = Path("new.DAT");
    // Saving writes 1.4, whatever version was read.
    ASSERT_TRUE(WriteDataFile(upgraded.c_str()));
    EXPECT_EQ(ReadWholeFile(upgraded), BuildFile(expected, 4)) << c.legend;
  }
}

TEST_F(DataFileTest, NegativeInputChannelIsSignExtended) {
  Survey file;
  // Version 1.1 stores the channel in 16 bits, and reading must sign-extend it, so -2 stays -2
  // rather than 65534.
  file.inputChannel = -2;
  const std::string path = Path("neg.DAT");
  WriteWholeFile(path, BuildFile(file, 1));
  ASSERT_EQ(LoadDataFile(path.c_str()), DataFileRead::Read);
  EXPECT_EQ(gSurvey.header.inputChannel, -2);
  EXPECT_EQ(gAccessory.vsxInputChannel, -2);
}

// The reader asks nothing and leaves the accessory settings alone: the input channel the
// file was recorded with is the program's to apply, after the read.
TEST_F(DataFileTest, ReadingLeavesTheAccessoryAndTheQuestionsToTheProgram) {
  const std::string path = Path("vsx.DAT");
  WriteWholeFile(path, BuildFile(Survey(), 4));  // input channel 2, calibration files not current
  gAccessory.vsxInputChannel = 0;
  SetState(STATE_LOAD_STORED_DATA);
  // ReadDataFile returns the input channel it found instead of applying it, and shows no box.
  const DataFileResult read = ReadDataFile(path.c_str());
  ASSERT_EQ(read.outcome, DataFileRead::Read);
  EXPECT_EQ(read.inputChannel, std::optional<int16_t>(2));
  EXPECT_EQ(gSurvey.header.inputChannel, 2);
  EXPECT_EQ(gAccessory.vsxInputChannel, 0);
  EXPECT_TRUE(shell.Messages().empty());
  // Only this call changes the accessory setting.
  ApplyDataFileAccessory(read);
  EXPECT_EQ(gAccessory.vsxInputChannel, 2);
}

TEST_F(DataFileTest, RefusesDamagedFilesAndEmptiesTheStore) {
  const Survey s;
  const std::string v14 = BuildFile(s, 4);
  const std::size_t counts = 26 + 15 + 1040 + 128;  // offset of the record count in 1.4
  const std::size_t tags = counts + 4 + 3 * 18;     // offset of the tag count
  // Overwrites part.size() bytes at the given offset, so the file keeps its length.
  auto with = [](std::string bytes, std::size_t at, const std::string& part) {
    return bytes.replace(at, part.size(), part);
  };
  // Each case must be Corrupted. The causes are counts out of range (below 0, over 16000 records
  // or 1000 tags), tags pointing outside the records, text fields without a NUL, a bad or missing
  // trailer, or a file that ends inside its fields. A 1.2 file ending inside its records is
  // Corrupted too, because 1.2 expects a trailer. The 65538 case checks all 32 bits of the tag
  // count.
  struct Case {
    const char* legend;
    std::string bytes;
  } cases[] = {
      {"negative record count", with(v14, counts, "\xFF\xFF\xFF\xFF")},
      {"record count 16001", with(v14, counts, std::string("\x81\x3E\x00\x00", 4))},
      {"record count 20000, file long enough for 16000",
       with(v14, counts, std::string("\x20\x4E\x00\x00", 4)) + std::string(16000 * 18, '\0')},
      {"negative tag count", with(v14, tags, "\xFF\xFF\xFF\xFF")},
      {"tag count 1001", with(v14, tags, std::string("\xE9\x03\x00\x00", 4)) + std::string(1001 * 55, '\0')},
      {"tag count 65538 (low 16 bits 2)", with(v14, tags, std::string("\x02\x00\x01\x00", 4))},
      {"tag of record -1", with(v14, tags + 4, "\xFF\xFF\xFF\xFF")},
      {"tag of record 3 of 3", with(v14, tags + 4, std::string("\x03\x00\x00\x00", 4))},
      {"tag text without NUL", with(v14, tags + 8, std::string(51, 'T'))},
      {"calibration name without NUL", with(v14, 41 + 260, std::string(260, 'C'))},
      {"channel name without NUL", with(v14, 1081 + 64, std::string(32, 'N'))},
      {"trailer misspelt", with(v14, v14.size() - 6, "[Emd]")},
      {"trailer without NUL", with(v14, v14.size() - 6, "[End]x")},
      {"trailer missing", v14.substr(0, v14.size() - 6)},
      {"1.2 trailer misspelt", with(BuildFile(s, 2), BuildFile(s, 2).size() - 6, "[end]")},
      {"1.2 ends inside the records", BuildFile(s, 2).substr(0, 26 + 15 + 1040 + 4 + 20)},
      {"1.0 negative record count", with(BuildFile(s, 0), 26 + 4 + 1040, "\xFF\xFF\xFF\xFF")},
      {"1.1 ends inside the calibration names", BuildFile(s, 1).substr(0, 500)},
      {"ends inside the header fields", v14.substr(0, 30)},
  };
  for (const Case& c : cases) {
    Install(s);
    // Set beforehand to see whether a refused file leaves the channel names alone.
    std::snprintf(gSurvey.channelName[0], sizeof gSurvey.channelName[0], "Before");
    shell.Forget();
    const std::string path = Path("bad.DAT");
    WriteWholeFile(path, c.bytes);
    EXPECT_EQ(LoadDataFile(path.c_str()), DataFileRead::Corrupted) << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u) << c.legend;
    EXPECT_EQ(shell.Messages()[0].text, "File '" + path + "'\nFile corrupted") << c.legend;
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
    // On refusal, records, tags and calibration names are cleared.
    EXPECT_EQ(gSurvey.records.count, 0) << c.legend;
    EXPECT_EQ(gSurvey.tags.count, 0) << c.legend;
    for (const auto& name : gSurvey.header.calFile) EXPECT_STREQ(name, "") << c.legend;
    EXPECT_STREQ(gSurvey.channelName[0], "Before") << c.legend << ": channel names are not half-replaced";
    EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false})) << c.legend;
  }
}

// Versions 1.0 and 1.1 have no trailer: a file that ends inside its records keeps the
// whole records before its end, and the status line says it was cut short.
TEST_F(DataFileTest, OldFilesThatEndEarlyKeepTheirWholeRecords) {
  Survey s;
  s.records.resize(5);
  for (int i = 0; i < 5; ++i) s.records[i] = {uint8_t(i), uint8_t(i), {1, 2, 3, uint8_t(i)}, i * 100, -i, 0};
  // 16001 copies of the last record, one more than a full store.
  Survey many = s;
  many.records.resize(16001, s.records[4]);
  // 26 + 4 + 1040 + 4 = 1074 for 1.0 and 26 + 10 + 1040 + 4 = 1080 for 1.1. Each old record is 14
  // bytes.
  const std::size_t start[2] = {26 + 4 + 1040 + 4, 26 + 10 + 1040 + 4};  // where 1.0 and 1.1 records begin
  // Writes count into the 4 bytes at countAt, low byte first, to announce more records than the
  // file holds.
  auto announcing = [](std::string bytes, std::size_t countAt, uint32_t count) {
    for (int b = 0; b < 4; ++b) bytes[countAt + b] = static_cast<char>(count >> (8 * b));
    return bytes;
  };
  // The first case cuts 9 bytes into the third record and keeps 2. An announced count larger than
  // the file keeps what is present. When 16001 records are present, the store keeps 16000 and the
  // status line has no cut-short note.
  struct Case {
    const char* legend;
    int version;
    std::string bytes;
    int kept;
    const char* status;
  } cases[] = {
      {"1.0 cut inside its third record", 0, BuildFile(s, 0).substr(0, start[0] + 2 * 14 + 9), 2,
       "Data read from file 'short.DAT', file cut short after 2 records"},
      {"1.1 cut after its fourth record", 1, BuildFile(s, 1).substr(0, start[1] + 4 * 14), 4,
       "Data read from file 'short.DAT', file cut short after 4 records"},
      {"1.1 cut right after the record count", 1, BuildFile(s, 1).substr(0, start[1]), 0,
       "Data read from file 'short.DAT', file cut short after 0 records"},
      {"1.0 announcing 20000 records, holding 5", 0, announcing(BuildFile(s, 0), start[0] - 4, 20000), 5,
       "Data read from file 'short.DAT', file cut short after 5 records"},
      {"1.1 announcing 20000 records, holding 16001: a full store", 1,
       announcing(BuildFile(many, 1), start[1] - 4, 20000), 16000, "Data read from file 'short.DAT'"},
      {"1.1 whole", 1, BuildFile(s, 1), 5, "Data read from file 'short.DAT'"},
  };
  for (const Case& c : cases) {
    Survey before;
    before.tags = {{1, "kept"}, {3, "beyond the records kept"}};
    Install(before);
    gAccessory.vsxInputChannel = 0;
    shell.Forget();
    const std::string path = Path("short.DAT");
    WriteWholeFile(path, c.bytes);
    // The expected outcome is taken from the status text.
    const bool cutShort = std::string(c.status).find("cut short") != std::string::npos;
    ASSERT_EQ(LoadDataFile(path.c_str()), cutShort ? DataFileRead::CutShort : DataFileRead::Read) << c.legend;
    EXPECT_TRUE(shell.Messages().empty()) << c.legend;
    EXPECT_EQ(shell.LastStatus(), c.status) << c.legend;
    Survey expected = c.kept > 5 ? many : s;
    expected.records.resize(c.kept);
    if (c.version == 0) {
      expected.intervalSeconds = 5;
      expected.inputChannel = 0;
    }
    expected.intervalMeters = 500;
    expected.distanceMode = 0;
    for (int n = 0; n < 4; ++n) expected.channelName[n] = before.channelName[n];
    // Tags are kept only for indexes below the kept count: with 4 kept, tags 1 and 3 stay; with 2
    // kept, only tag 1; with 0 kept, none.
    expected.tags = {{1, "kept"}};
    if (c.kept > 3) expected.tags.push_back({3, "beyond the records kept"});
    if (c.kept < 2) expected.tags.clear();
    EXPECT_EQ(BuildFile(Held(), 4), BuildFile(expected, 4)) << c.legend;
    EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false})) << c.legend;
  }
}

TEST_F(DataFileTest, EveryTruncationIsCorruptedButOldFilesKeepTheirWholeRecords) {
  const Survey s;
  for (int version = 0; version < 5; ++version) {
    const std::string whole = BuildFile(s, version);
    const std::size_t records = version == 0 ? 26 + 4 + 1040 + 4 : 26 + 10 + 1040 + 4;  // 1.0 and 1.1 only
    const std::string path = Path("cut.DAT");
    WriteWholeFile(path, whole);
    // Shrinks the same file one byte at a time, from one byte short of whole down to the 26-byte
    // header.
    for (std::size_t size = whole.size() - 1; size >= 26; --size) {
      std::filesystem::resize_file(path, size);
      Install(s);
      shell.Forget();
      const DataFileRead read = LoadDataFile(path.c_str());
      // Only 1.0 and 1.1 files cut at or after their record count are read short. Every other cut
      // is Corrupted and empties the store.
      if (version < 2 && size >= records) {
        // Whole records after the count. For example, 1.0 cut to 1074 + 30 keeps 2.
        const int kept = static_cast<int>((size - records) / 14);
        ASSERT_EQ(read, DataFileRead::CutShort) << kHeaders[version] << " cut to " << size;
        ASSERT_TRUE(shell.Messages().empty());
        ASSERT_EQ(shell.LastStatus(),
                  "Data read from file 'cut.DAT', file cut short after " + std::to_string(kept) + " records");
        ASSERT_EQ(gSurvey.records.count, kept);
        continue;
      }
      ASSERT_EQ(read, DataFileRead::Corrupted) << kHeaders[version] << " cut to " << size;
      ASSERT_EQ(shell.Messages().size(), 1u);
      ASSERT_EQ(shell.Messages()[0].text, "File '" + path + "'\nFile corrupted") << size;
      ASSERT_EQ(gSurvey.records.count, 0);
    }
  }
}

// A 1.2 to 1.4 file cut at any byte after its record count, or with a damaged trailer:
// Report says how many whole records came before the damage and leaves the store empty
// without a message; ReadWholeRecords reads exactly those and the whole tags after them.
// With no whole record there is nothing to read: "File corrupted" as before.
TEST_F(DataFileTest, DamagedFilesGiveTheirWholeRecordsAndTags) {
  const Survey s;
  for (int version = 2; version < 5; ++version) {
    const std::string whole = BuildFile(s, version);
    const std::size_t recordSize = version >= 3 ? 18 : 14;
    // Records start at 1085 in 1.2 and 1.3, which have no channel names, and at 1213 in 1.4. Tags
    // start after three records and the 4-byte tag count.
    const std::size_t records = 26 + 15 + 1040 + (version == 4 ? 128 : 0) + 4;
    const std::size_t tags = records + 3 * recordSize + 4;
    std::vector<std::pair<std::size_t, std::string>> damaged;  // whole records, bytes
    // Every length from the first byte of the record count up to one byte short of whole.
    for (std::size_t size = records - 4; size < whole.size(); ++size)
      damaged.emplace_back(size, whole.substr(0, size));
    std::string badTrailer = whole;
    // A bad trailer on an otherwise whole file counts as damage after all three records.
    badTrailer.replace(whole.size() - 6, 5, "[END]");
    damaged.emplace_back(whole.size(), badTrailer);
    for (const auto& [size, bytes] : damaged) {
      SCOPED_TRACE(std::string(kHeaders[version]) + " cut to " + std::to_string(size));
      Survey expected = s;
      // Whole records after the count, at most the file's three. For example, 1.4 cut to 1213 + 40
      // gives 2.
      expected.records.resize(std::min<std::size_t>(3, size < records ? 0 : (size - records) / recordSize));
      // Whole 55-byte tags after the tag count, at most the file's two.
      expected.tags.resize(size < tags ? 0 : std::min<std::size_t>(2, (size - tags) / 55));
      if (version < 3) {
        for (auto& r : expected.records) r.time = 0;
      }
      const int32_t count = static_cast<int32_t>(expected.records.size());
      const std::string path = Path("cut.DAT");
      WriteWholeFile(path, bytes);
      Install(s);
      shell.Forget();
      int32_t reported = -1;
      // In Report mode the records stay empty and the number of whole records is written to
      // reported.
      const DataFileRead report = LoadDataFile(path.c_str(), nullptr, DamagedFile::Report, &reported);
      EXPECT_EQ(reported, count);
      EXPECT_EQ(gSurvey.records.count, 0);
      if (count == 0) {
        ASSERT_EQ(report, DataFileRead::Corrupted);
        ASSERT_EQ(shell.Messages().size(), 1u);
        EXPECT_EQ(shell.Messages()[0].text, "File '" + path + "'\nFile corrupted");
        continue;
      }
      ASSERT_EQ(report, DataFileRead::Damaged);
      EXPECT_TRUE(shell.Messages().empty());

      Install(s);
      shell.Forget();
      // ReadWholeRecords keeps those records and their whole tags, and notes the damage in the
      // status line.
      ASSERT_EQ(LoadDataFile(path.c_str(), nullptr, DamagedFile::ReadWholeRecords), DataFileRead::Salvaged);
      EXPECT_TRUE(shell.Messages().empty());
      EXPECT_EQ(shell.LastStatus(),
                "Data read from file 'cut.DAT', file damaged after " + std::to_string(count) + " records");
      ASSERT_EQ(BuildFile(Held(), 4), BuildFile(expected, 4));
    }
  }
}

TEST_F(DataFileTest, UnrecognisedOrUnopenableFilesChangeNothing) {
  // Only an exact 26-byte known header ending in NUL is recognised. A newer version, a header
  // without a NUL, and a short or empty file are all "Incorrect format"; a missing file is an
  // opening error. None of them changes the store.
  struct Case {
    const char* legend;
    std::string bytes;  // empty name: no file at all
    bool exists;
    const char* message;  // %s: the full path
  } cases[] = {
      {"version 1.5", std::string("[ORVANE - data file v1.5]\0", 26) + std::string(2000, '\0'), true,
       "File '%s'\nIncorrect format"},
      {"header line without NUL", std::string("[ORVANE - data file v1.4]]") + std::string(2000, '\0'), true,
       "File '%s'\nIncorrect format"},
      {"shorter than a header", "[ORVANE - data", true, "File '%s'\nIncorrect format"},
      {"empty file", "", true, "File '%s'\nIncorrect format"},
      {"no such file", "", false, "Error opening file\n'%s'"},
  };
  for (const Case& c : cases) {
    Install(Survey{});
    shell.Forget();
    const std::string path = Path(c.exists ? "odd.DAT" : "absent.DAT");
    if (c.exists) WriteWholeFile(path, c.bytes);
    EXPECT_EQ(LoadDataFile(path.c_str()), DataFileRead::Failed) << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u) << c.legend;
    std::string expected = c.message;
    expected.replace(expected.find("%s"), 2, path);
    EXPECT_EQ(shell.Messages()[0].text, expected) << c.legend;
    // The store still holds the Survey installed before the load.
    EXPECT_EQ(BuildFile(Held(), 4), BuildFile(Survey{}, 4)) << c.legend;
  }
}

TEST_F(DataFileTest, FailedSaveKeepsThePreviousFile) {
  Survey s;
  // 500 records make a file of 1223 + 500*18 + 2*55 = 10333 bytes, well past the write limit
  // below.
  s.records.resize(500);
  Install(s);
  const std::string path = Path("keep.DAT");
  const std::string previous = "the previous survey";
  WriteWholeFile(path, previous);
  bool written;
  {
    test::WriteLimit limit(4096);  // the disk fills part-way through the records
    written = WriteDataFile(path.c_str());
  }
  EXPECT_FALSE(written);
  EXPECT_EQ(ReadWholeFile(path), previous);
  EXPECT_EQ(test::FilesIn(folder), std::vector<std::string>{"keep.DAT"}) << "no temporary file is left";
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Error writing file, data not saved");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Exclamation);
  // The written status is not shown.
  EXPECT_NE(shell.LastStatus(), "Data written to file 'keep.DAT'");
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

TEST_F(DataFileTest, SaveThatCannotCreateItsFileSaysSo) {
  WriteWholeFile(Path("plain"), "a file, not a folder");
  std::filesystem::create_directory(Path("folder.DAT"));
  struct Case {
    const char* legend;
    std::string path;
  } cases[] = {
      {"folder missing", Path("missing/x.DAT")},
      {"folder is a file", Path("plain/x.DAT")},
      {"name of a folder", Path("folder.DAT")},
  };
  Install(Survey{});
  for (const Case& c : cases) {
    shell.Forget();
    EXPECT_FALSE(WriteDataFile(c.path.c_str())) << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u) << c.legend;
    EXPECT_EQ(shell.Messages()[0].text, "Error opening file, data not saved") << c.legend;
    // When the file cannot be created, no busy pointer is shown at all.
    EXPECT_TRUE(shell.BusyPointer().empty()) << c.legend;
  }
}

TEST_F(DataFileTest, ReplacingKeepsTheFilesRights) {
  Install(Survey{});
  const std::string path = Path("rights.DAT");
  WriteWholeFile(path, "old");
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::owner_write |
                                         std::filesystem::perms::group_read);
  ASSERT_TRUE(WriteDataFile(path.c_str()));
  // Masked with perms::all so only the permission bits are compared.
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

TEST_F(DataFileTest, OpeningOffersTheStoredCalibrationFiles) {
  Survey s;
  // Channel 1 names a file absent from the folder. The warning shows only its base name, and the
  // other three channels raise no box here.
  s.calFile[0] = Path("gone.cal");
  s.calFile[1] = s.calFile[2] = s.calFile[3] = "Default.cal";
  const std::string path = Path("cal.DAT");
  WriteWholeFile(path, BuildFile(s, 4));
  SetState(STATE_LOAD_STORED_DATA);
  ASSERT_EQ(LoadDataFile(path.c_str()), DataFileRead::Read);
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text,
            "Warning:\nOriginal calibration file \"gone.cal\"\nfor channel 1 does not exist");
}

}  // namespace
}  // namespace orvane
