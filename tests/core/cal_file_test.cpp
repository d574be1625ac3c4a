/*
 * Tests the calibration file format by building files byte by byte. The layout is a 25-byte header
 * that ends in a NUL, a little-endian 32-bit count, then count points of 8 bytes each: power,
 * three padding bytes and a little-endian float. LoadCalFile fills gCal for one channel and
 * WriteCalFile writes it back, while the test shell records status lines, messages and the busy
 * pointer for the checks. A sentinel list placed before each bad read proves that a refused file
 * leaves the channel's list untouched. LoadStartupCalibration reads each channel's named file or
 * falls back to Default.cal in the program folder.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "file_faults.h"
#include "files/cal_file.h"
#include "test_environment.h"

namespace orvane {
namespace {

using test::ReadWholeFile;
using test::WriteWholeFile;

// The explicit length of 25 keeps the trailing NUL, which building the string from the literal
// alone would stop before.
const std::string kHeader("[ORVANE - cal file v1.0]\0", 25);

// Writes the least significant byte first; each char cast keeps the low 8 bits of its shift. For
// example, 257 becomes 01 01 00 00.
std::string Le32(uint32_t v) {
  return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
          static_cast<char>(v >> 24)};
}

// A point as the file holds it: power, three padding bytes, little-endian float.
std::string Point(uint8_t power, const char* padding, uint32_t valueBits) {
  // Three padding bytes are taken by length, so embedded NULs are copied as they are.
  return std::string(1, static_cast<char>(power)) + std::string(padding, 3) + Le32(valueBits);
}

// This is a two-point table: power 0 with bits 0 and power 255 with 0x42C80000. The startup test
// reads it back as lookup[255] 100 and lookup[51] 20, which is 51/255 of the way from 0 to 100.
const std::string kDefaultCal =
    kHeader + Le32(2) + Point(0, "\0\0\0", 0x00000000) + Point(255, "\0\0\0", 0x42C80000);

class CalFileTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // Clears every channel so that tables left by an earlier test cannot satisfy a check.
    std::memset(gCal, 0, sizeof gCal);
  }
  // A list the failed reads must leave alone.
  static void PutSentinelList(int channel) {
    // The values 42 and 4.25 with count 1 are ones that no refused read below would write.
    gCal[channel].count = 1;
    gCal[channel].points[0] = CalPoint{42, {1, 2, 3}, 4.25f};
  }
  static void ExpectSentinelList(int channel, const char* legend) {
    EXPECT_EQ(gCal[channel].count, 1) << legend;
    EXPECT_EQ(gCal[channel].points[0].power, 42) << legend;
    EXPECT_EQ(gCal[channel].points[0].value, 4.25f) << legend;
  }
};

TEST_F(CalFileTest, RoundTripKeepsEveryByteIncludingPadding) {
  // The padding differs from point to point and is not zero, so byte equality after the write
  // proves the padding is carried through rather than cleared.
  const std::string bytes = kHeader + Le32(3) + Point(0, "\x01\x02\x03", 0xBF800000) +
                            Point(128, "\xFF\x00\x7F", 0x40F00000) + Point(255, "abc", 0x42C80000);
  const std::string in = TempPath("in.cal");
  const std::string out = TempPath("out.cal");
  WriteWholeFile(in, bytes);
  ASSERT_EQ(LoadCalFile(in.c_str(), 2), 1);
  EXPECT_EQ(gCal[2].count, 3);
  EXPECT_EQ(gCal[2].points[0].value, -1.0f);
  EXPECT_EQ(gCal[2].points[1].power, 128);
  EXPECT_EQ(gCal[2].points[1].value, 7.5f);
  EXPECT_EQ(0, std::memcmp(gCal[2].points[2].padding, "abc", 3));
  // Status lines give only the base name, while error messages below give the full path.
  EXPECT_EQ(shell.Status(), (std::vector<std::string>{"Reading calibration file 'in.cal'",
                                                      "Read calibration file 'in.cal'"}));

  shell.Forget();
  ASSERT_EQ(WriteCalFile(out.c_str(), 2), 1);
  EXPECT_EQ(ReadWholeFile(out), bytes);
  EXPECT_EQ(shell.Status(), (std::vector<std::string>{"Writing calibration file 'out.cal'",
                                                      "Written calibration file 'out.cal'"}));
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

TEST_F(CalFileTest, AcceptsTheWholeRangeOfCounts) {
  std::string full = kHeader + Le32(256);
  // Covers powers 0 to 255, one point each, which is the largest count accepted.
  for (int k = 0; k < 256; ++k) full += Point(static_cast<uint8_t>(k), "\0\0\0", 0x3F800000);
  struct Case {
    const char* legend;
    std::string bytes;
    int count;
  } cases[] = {
      {"no points", kHeader + Le32(0), 0},
      {"256 points", full, 256},
      {"bytes after the last point are not looked at",
       kHeader + Le32(1) + Point(9, "\0\0\0", 0x41100000) + "extra", 1},
  };
  for (const Case& c : cases) {
    const std::string path = TempPath("ok.cal");
    WriteWholeFile(path, c.bytes);
    PutSentinelList(0);
    EXPECT_EQ(LoadCalFile(path.c_str(), 0), 1) << c.legend;
    EXPECT_EQ(gCal[0].count, c.count) << c.legend;
  }
  BuildCalLookup(0);
  // The last case left a one-point list at power 9. Its value still answers at power 200, and only
  // after BuildCalLookup is called.
  EXPECT_EQ(gCal[0].lookup[200], 9.0f) << "the read does not rebuild the lookup; the build uses the new list";
}

TEST_F(CalFileTest, RefusesMalformedFilesAndKeepsTheList) {
  struct Case {
    const char* legend;
    std::string bytes;
  } cases[] = {
      {"empty file", ""},
      {"header cut short", kHeader.substr(0, 20)},
      {"header text without its NUL", std::string("[ORVANE - cal file v1.0]X") + Le32(0)},
      {"other version", std::string("[ORVANE - cal file v1.1]", 25) + Le32(0)},
      {"count missing", kHeader + "\x01\x00"},
      {"negative count", kHeader + Le32(0xFFFFFFFF)},
      {"count above 256", kHeader + Le32(257) + std::string(257 * 8, '\0')},
      {"ends before count points", kHeader + Le32(3) + Point(0, "\0\0\0", 0) + Point(1, "\0\0\0", 0)},
      {"ends inside a point", kHeader + Le32(1) + "\x05\x00\x00"},
  };
  for (const Case& c : cases) {
    // Cleared for each case so that exactly one message belongs to it.
    shell.Forget();
    const std::string path = TempPath("bad.cal");
    WriteWholeFile(path, c.bytes);
    PutSentinelList(1);
    EXPECT_EQ(LoadCalFile(path.c_str(), 1), 0) << c.legend;
    ExpectSentinelList(1, c.legend);
    const auto messages = shell.Messages();
    ASSERT_EQ(messages.size(), 1u) << c.legend;
    EXPECT_EQ(messages[0].text, "Calibration file '" + path + "'\nIncorrect format") << c.legend;
    EXPECT_EQ(messages[0].icon, Icon::Exclamation);
    EXPECT_EQ(messages[0].owner, Owner::Frame);
    EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false})) << c.legend;
  }
}

TEST_F(CalFileTest, MissingFileIsReportedWithItsFullPath) {
  const std::string path = TempPath("none.cal");
  PutSentinelList(0);
  EXPECT_EQ(LoadCalFile(path.c_str(), 0), 0);
  ExpectSentinelList(0, "missing file");
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Error opening calibration file\n'" + path + "'");
  // The busy pointer is never shown when the file cannot even be opened.
  EXPECT_TRUE(shell.BusyPointer().empty());
}

TEST_F(CalFileTest, WriteFailuresLeaveTheOldFile) {
  const std::string old = kHeader + Le32(0);
  const std::string folder = TempPath("cal");
  std::filesystem::create_directory(folder);
  const std::string path = folder + "/keep.cal";
  WriteWholeFile(path, old);
  // Two hundred points make 25 + 4 + 1600 = 1629 bytes, far past the 100-byte limit.
  for (int k = 0; k < 200; ++k) gCal[0].points[k] = CalPoint{static_cast<uint8_t>(k), {}, 1.0f};
  gCal[0].count = 200;
  int written;
  {
    test::WriteLimit limit(100);
    written = WriteCalFile(path.c_str(), 0);
  }
  EXPECT_EQ(written, 0);
  EXPECT_EQ(ReadWholeFile(path), old);
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "Error writing file\n'" + path + "'");
  EXPECT_EQ(test::FilesIn(folder), std::vector<std::string>{"keep.cal"});

  shell.Forget();
  const std::string noFolder = TempPath("missing/x.cal");
  EXPECT_EQ(WriteCalFile(noFolder.c_str(), 0), 0);
  ASSERT_EQ(shell.Messages().size(), 1u);
  // A folder that does not exist fails at opening, which gives a different message from a failed
  // write.
  EXPECT_EQ(shell.Messages()[0].text, "Error opening file\n'" + noFolder + "'");
}

TEST_F(CalFileTest, StartUpReadsEachChannelsFileOrFallsBackToTheDefaultTable) {
  // At first the program folder holds no Default.cal, so the fallback has nothing to read.
  gPaths.programFolder = TempPath("program");
  std::filesystem::create_directory(gPaths.programFolder);
  const std::string own = TempPath("own.cal");
  WriteWholeFile(own, kHeader + Le32(1) + Point(10, "\0\0\0", 0x41200000));
  // Only channel index 2 names its own file.
  WriteSetting(keys::kCalibration, keys::kChannelFileName[2], own.c_str());

  LoadStartupCalibration();
  const auto messages = shell.Messages();
  // One message arrives for each of the three channels that fell back to the missing Default.cal.
  ASSERT_EQ(messages.size(), 3u);
  for (const auto& message : messages) {
    EXPECT_EQ(message.text, "Error opening calibration file\n'" + gPaths.programFolder + "/Default.cal'");
  }
  for (int channel : {0, 1, 3}) {
    // Even without the file, these channels get a two-point table that gives the same lookup as
    // kDefaultCal.
    EXPECT_EQ(gCal[channel].count, 2);
    EXPECT_EQ(gCal[channel].lookup[51], 20.0f);
  }
  // The own file's single point, power 10, serves power 0 as well, with value 10.
  EXPECT_EQ(gCal[2].lookup[0], 10.0f);

  shell.Forget();
  WriteWholeFile(gPaths.programFolder + "/Default.cal", kDefaultCal);
  // Cleared again so the second start-up must fill every channel from the file now present.
  std::memset(gCal, 0, sizeof gCal);
  LoadStartupCalibration();
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(gCal[0].lookup[255], 100.0f);
  EXPECT_EQ(gCal[3].lookup[51], 20.0f);
}

TEST_F(CalFileTest, ShippedDefaultFileHoldsTheDefaultTable) {
  // ORVANE_SOURCE_DIR is a macro that comes from the build, pointing at the source tree.
  const auto shipped = std::filesystem::path(ORVANE_SOURCE_DIR) / "resources/Default.cal";
  EXPECT_EQ(ReadWholeFile(shipped.string()), kDefaultCal);
}

}  // namespace
}  // namespace orvane
