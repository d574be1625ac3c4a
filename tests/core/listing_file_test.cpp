// The listing text file: every line in every format against columns written out by hand,
// the heading, and what a refused or failed write leaves behind.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <time.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "base/state_word.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "file_faults.h"
#include "files/listing_file.h"
#include "test_environment.h"

namespace orvane {
namespace {

constexpr uint32_t kNow = 1'700'000'000;  // Tue Nov 14 22:13:20 2023 UTC

// Local time is UTC for these tests, so the dates are known.
class ListingFileTest : public test::CoreTest {
 protected:
  // FillStore runs before each test, so every test starts from the same three records, tags and
  // calibration.
  void SetUp() override {
    CoreTest::SetUp();
    FillStore();
  }

  // Three records: a full one with an input number and a tag, one from an old data file
  // (no time) with a tag of its own but no input number, and one at the ends of the world
  // with two tags, of which the first is written.
  static void FillStore() {
    // The expected columns treat 3,600,000 stored units as one degree: -121927680 is 33.8688011 S,
    // 324000000 is 90 N and -648000000 is 180 W.
    RecordStore& s = gSurvey.records;
    const struct {
      uint32_t time;
      int32_t latitude, longitude;
      uint8_t raw;
      uint8_t flags, input;
    } rows[] = {
        {kNow, -121'927'680, 545'570'000, 0, REC_GPS_FIX | REC_INPUT_NUMBER | REC_DATA_FRESH, 3},
        {0, 0, -1, 1, REC_GPS_FIX, 9},
        {kNow + 3661, 324'000'000, -648'000'000, 2, REC_INPUT_NUMBER, 0},
    };
    // Record 1 has time 0, so it gets no date or time columns, and lacks REC_INPUT_NUMBER, so its
    // input 9 is not written; record 2 has the flag, so its input 0 is.
    for (int i = 0; i < 3; ++i) {
      s.time[i] = rows[i].time;
      s.latitude[i] = rows[i].latitude;
      s.longitude[i] = rows[i].longitude;
      s.flags[i] = rows[i].flags;
      s.inputNumber[i] = rows[i].input;
    }
    // Record 0 reads raw 0, 128, 255, 10; record 1 raw 1 and record 2 raw 2 on every channel.
    const uint8_t raw0[4] = {0, 128, 255, 10};
    for (int c = 0; c < 4; ++c) {
      s.reading[c][0] = raw0[c];
      s.reading[c][1] = 1;
      s.reading[c][2] = 2;
    }
    s.count = 3;
    // A calibrated value is the lookup entry at the raw reading, e.g. record 0's channel 2 reads
    // raw 255 and gives 3e38.
    gCal[0].lookup[0] = 12.9f;
    gCal[1].lookup[128] = -3.7f;
    gCal[2].lookup[255] = 3e38f;
    gCal[3].lookup[10] = 12.35f;
    // At 0 places the expected columns drop the fraction toward zero (12.9 to 12, -3.7 to -3,
    // 255.5 to 255); at 1 and 3 places they round (12.35f to 12.4, 0.05f to 0.1).
    const float one[4] = {0.05f, -0.4f, 100.0f, 255.5f};
    for (int c = 0; c < 4; ++c) {
      gCal[c].lookup[1] = one[c];
      gCal[c].lookup[2] = 7.26f;
    }
    TextTags& t = gSurvey.tags;
    const struct {
      int record;
      const char* text;
    } tags[] = {{2, "Gate, 4"}, {0, "Bridge"}, {2, "Later"}, {1, "100% sure %s"}};
    t.count = 4;
    for (int p = 0; p < 4; ++p) {
      t.recordIndex[p] = tags[p].record;
      std::strcpy(t.text[p], tags[p].text);
    }
  }

  test::LocalTimeZone utc{"UTC"};
};

// Splits only on CR LF, so a bare LF stays inside a line; trailing text with no CR LF gets a
// marker, so a missing final line end fails any comparison.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t end = text.find("\r\n", at);
    if (end == std::string::npos) {
      lines.push_back(text.substr(at) + "<no line end>");
      break;
    }
    lines.push_back(text.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

// Columns written out by hand, by record: [format 1..4][sign style 1..2].
const char* const kLatitude[3][4][2] = {
    {{"33.8688011 S", "-33.8688011"},
     {"33 52.12800 S", "-33 52.12800"},
     {"33 52 7.680 S", "-33 52 7.680"},
     {"121927680 S", "-121927680"}},
    {{"0.0000000 N", "+0.0000000"},
     {"0 0.00000 N", "+0 0.00000"},
     {"0 0 0.000 N", "+0 0 0.000"},
     {"0 N", "0"}},
    {{"90.0000000 N", "+90.0000000"},
     {"90 0.00000 N", "+90 0.00000"},
     {"90 0 0.000 N", "+90 0 0.000"},
     {"324000000 N", "324000000"}},
};
// Indexed [record][format-1][sign-1]: style 1 uses hemisphere letters, style 2 a sign, with '+' on
// positives except in format 4, which writes the stored units. Record 1's longitude of -1 unit is
// 1/3,600,000 degree, shown as 0.0000003 W at seven places.
const char* const kLongitude[3][4][2] = {
    {{"151.5472260 E", "+151.5472260"},
     {"151 32.83333 E", "+151 32.83333"},
     {"151 32 50.000 E", "+151 32 50.000"},
     {"545570000 E", "545570000"}},
    {{"0.0000003 W", "-0.0000003"},
     {"0 0.00002 W", "-0 0.00002"},
     {"0 0 0.001 W", "-0 0 0.001"},
     {"1 W", "-1"}},
    {{"180.0000000 W", "-180.0000000"},
     {"180 0.00000 W", "-180 0.00000"},
     {"180 0 0.000 W", "-180 0 0.000"},
     {"648000000 W", "-648000000"}},
};
// By record, reading format (Raw, 0, 1, 3) and channel.
const char* const kReadings[3][4][4] = {
    {{"0", "128", "255", "10"},
     {"12", "-3", "300000000549775575777803994281145270272", "12"},
     {"12.9", "-3.7", "300000000549775575777803994281145270272.0", "12.4"},
     {"12.900", "-3.700", "300000000549775575777803994281145270272.000", "12.350"}},
    {{"1", "1", "1", "1"},
     {"0", "0", "100", "255"},
     {"0.1", "-0.4", "100.0", "255.5"},
     {"0.050", "-0.400", "100.000", "255.500"}},
    {{"2", "2", "2", "2"},
     {"7", "7", "7", "7"},
     {"7.3", "7.3", "7.3", "7.3"},
     {"7.260", "7.260", "7.260", "7.260"}},
};
// Date and time columns; record 1 has none.
const char* const kDate[3][2] = {{"14/11/2023", "22:13:20"}, {nullptr, nullptr}, {"14/11/2023", "23:14:21"}};
// The input number column, then the first tag, or nullptr.
const char* const kInput[3] = {"3", nullptr, "0"};
// Record 1's only tag keeps its percent signs as written.
const char* const kTag[3] = {"Bridge", "100% sure %s", "Gate, 4"};

TEST_F(ListingFileTest, EveryPositionSignReadingAndSeparatorFormat) {
  // -1 writes the raw byte; 0, 1 and 3 write the calibrated value with that many decimals.
  const int places[4] = {-1, 0, 1, 3};
  // Separator styles 1 to 3 are space, tab and comma.
  const char separators[3] = {' ', '\t', ','};
  for (int latLong = 1; latLong <= 4; ++latLong) {
    for (int sign = 1; sign <= 2; ++sign) {
      for (int p = 0; p < 4; ++p) {
        for (int s = 1; s <= 3; ++s) {
          const std::vector<std::string> lines =
              Lines(ListingFileText(gSurvey, gCal, {latLong, sign, places[p], s}, kNow));
          // Four heading lines with no data file name set, then one line per record.
          ASSERT_EQ(lines.size(), 4u + 3u);
          for (int r = 0; r < 3; ++r) {
            std::vector<const char*> columns;
            if (kDate[r][0]) columns.insert(columns.end(), {kDate[r][0], kDate[r][1]});
            columns.push_back(kLatitude[r][latLong - 1][sign - 1]);
            columns.push_back(kLongitude[r][latLong - 1][sign - 1]);
            for (int c = 0; c < 4; ++c) columns.push_back(kReadings[r][p][c]);
            if (kInput[r]) columns.push_back(kInput[r]);
            columns.push_back(kTag[r]);
            std::string expected;
            for (const char* column : columns) {
              // The separator goes only between columns, never at either end of a line.
              if (!expected.empty()) expected += separators[s - 1];
              expected += column;
            }
            EXPECT_EQ(lines[4 + r], expected) << "format " << latLong << ", sign " << sign << ", places "
                                              << places[p] << ", separator " << s << ", record " << r;
          }
        }
      }
    }
  }
}

TEST_F(ListingFileTest, HeadingNamesTheDataFileAndTheTimeOfWriting) {
  struct Case {
    const char* dataFile;
    bool showPath;
    std::string heading;
  } cases[] = {
      {"", false, "ORVANE -Listing text file\r\n\r\nWritten Tue Nov 14 22:13:20 2023\r\n\r\n"},
      {"/home/surveys/harbour.DAT", false,
       "ORVANE -Listing text file\r\n\r\nCreated from harbour.DAT\r\nWritten Tue Nov 14 22:13:20 "
       "2023\r\n\r\n"},
      {"/home/surveys/harbour.DAT", true,
       "ORVANE -Listing text file\r\n\r\nCreated from /home/surveys/harbour.DAT\r\n"
       "Written Tue Nov 14 22:13:20 2023\r\n\r\n"},
      // Written elsewhere: the name is cut at the last backslash too.
      {"C:\\Surveys\\ridge.DAT", false,
       "ORVANE -Listing text file\r\n\r\nCreated from ridge.DAT\r\nWritten Tue Nov 14 22:13:20 2023\r\n\r\n"},
  };
  for (const Case& c : cases) {
    // Each case sets both the name and the show-path state, as the heading depends on both.
    SetDataFileName(c.dataFile);
    if (c.showPath) {
      SetState(STATE_SHOW_PATH);
    } else {
      ClearState(STATE_SHOW_PATH);
    }
    const std::string text = ListingFileText(gSurvey, gCal, {2, 1, 1, 1}, kNow);
    EXPECT_EQ(text.substr(0, c.heading.size()), c.heading) << c.dataFile;
    // Format {2, 1, 1, 1} starts each record with its date, so the first record's date must follow
    // the heading's closing blank line directly.
    EXPECT_EQ(text.substr(c.heading.size(), 10), "14/11/2023") << "the first record follows at once";
  }
}

TEST_F(ListingFileTest, LinesAreNeverCutWhateverTheValuesAndTags) {
  // Four readings of 3e38 at three decimals and a tag of 50 characters need far more than
  // a line of 260 characters.
  for (int c = 0; c < 4; ++c) gSurvey.records.reading[c][0] = 255;
  // Each reading becomes the float's exact decimal value at three places, 44 characters with its
  // sign.
  for (int c = 0; c < 4; ++c) gCal[c].lookup[255] = -3e38f;
  // tags.text[1] is record 0's written tag; it is filled to its full size.
  std::memset(gSurvey.tags.text[1], 'x', kTagTextSize - 1);
  gSurvey.tags.text[1][kTagTextSize - 1] = '\0';
  const std::vector<std::string> lines = Lines(ListingFileText(gSurvey, gCal, {3, 2, 3, 3}, kNow));
  const std::string reading = "-300000000549775575777803994281145270272.000";
  // Format 3 with sign style 2, three places and the comma separator.
  EXPECT_EQ(lines[4], "14/11/2023,22:13:20,-33 52 7.680,+151 32 50.000," + reading + "," + reading + "," +
                          reading + "," + reading + ",3," + std::string(50, 'x'));
  // A line break in a tag (a data file from elsewhere) would split the record's line.
  std::strcpy(gSurvey.tags.text[1], "two\r\nlines");
  EXPECT_EQ(Lines(ListingFileText(gSurvey, gCal, {4, 2, -1, 1}, kNow))[4],
            "14/11/2023 22:13:20 -121927680 545570000 255 255 255 255 3 two  lines");
}

TEST_F(ListingFileTest, SettingsAreReadWithTheirDefaultsAndOfferedAsButtons) {
  // With nothing stored every field reads as 1.
  const ListingFileFormat unset = ReadListingFileFormat();
  EXPECT_EQ(unset.latLong, 1);
  EXPECT_EQ(unset.sign, 1);
  EXPECT_EQ(unset.decimalPlaces, 1);
  EXPECT_EQ(unset.separator, 1);
  WriteSetting("Listing File", "Lat/Long", "3");
  WriteSetting("Listing File", "Sign", "2");
  WriteSetting("Listing File", "Decimal places", "-1");
  WriteSetting("Listing File", "Separator", "2");
  // Only the Listing File section is read, so this value does not reach latLong.
  WriteSetting("Listing", "Lat/Long", "4");  // the display settings are another section
  const ListingFileFormat held = ReadListingFileFormat();
  EXPECT_EQ(held.latLong, 3);
  EXPECT_EQ(held.sign, 2);
  EXPECT_EQ(held.decimalPlaces, -1);
  EXPECT_EQ(held.separator, 2);

  struct Case {
    ListingFileFormat held;
    // A field held outside its set is offered as 1 for latLong, sign and separator and as 0 for
    // decimal places; 2 places is not among -1, 0, 1 and 3, so it falls back too.
    ListingFileFormat offered;
  } cases[] = {
      {{4, 2, 3, 3}, {4, 2, 3, 3}},
      {{0, 0, 2, 0}, {1, 1, 0, 1}},
      {{5, 3, -2, 4}, {1, 1, 0, 1}},
      {{2, 1, 1, 2}, {2, 1, 1, 2}},
  };
  for (const Case& c : cases) {
    const ListingFileFormat offered = OfferedListingFileFormat(c.held);
    EXPECT_EQ(offered.latLong, c.offered.latLong);
    EXPECT_EQ(offered.sign, c.offered.sign);
    EXPECT_EQ(offered.decimalPlaces, c.offered.decimalPlaces);
    EXPECT_EQ(offered.separator, c.offered.separator);
  }
}

TEST_F(ListingFileTest, ProposesTheLastFolderElseTheDesktopElseHome) {
  const std::string home = TempPath("home"), desktop = home + "/Desktop";
  // HOME points at a test folder, so the home fallback is a known path.
  setenv("HOME", home.c_str(), 1);
  ASSERT_EQ(mkdir(home.c_str(), 0700), 0);
  const struct {
    bool desktopThere;
    std::string lastFolder;
    std::string proposed;
  } cases[] = {
      {false, "", home + "/Listing.txt"},
      {true, "", desktop + "/Listing.txt"},
      {true, tempFolder, tempFolder + "/Listing.txt"},
      {true, TempPath("gone"), desktop + "/Listing.txt"},
      {true, "/", "/Listing.txt"},
  };
  for (const auto& c : cases) {
    // Once made, the Desktop folder stays for the later cases; a repeated mkdir just fails.
    if (c.desktopThere) mkdir(desktop.c_str(), 0700);
    WriteSetting("Listing File", "Last folder", c.lastFolder.c_str());
    // A last folder that no longer exists falls back to the desktop; "/" is joined without a
    // doubled slash.
    EXPECT_EQ(ProposedListingPath(desktop), c.proposed) << c.lastFolder;
  }
}

TEST_F(ListingFileTest, OkStoresTheFormatsAndWritesTheFile) {
  const std::string path = TempPath("Listing.txt");
  // An empty name is refused with a Stop message owned by the active dialog.
  EXPECT_FALSE(MakeFileBoxOk("", {3, 2, 0, 3}));
  ASSERT_EQ(shell.Messages().size(), 1u);
  EXPECT_EQ(shell.Messages()[0].text, "No filename specified");
  EXPECT_EQ(shell.Messages()[0].icon, Icon::Stop);
  EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog);
  // The "-" default coming back shows the key was never written.
  EXPECT_EQ(ReadSettingText("Listing File", "Lat/Long", "-"), "-") << "a refused OK stores nothing";

  shell.Forget();
  ASSERT_TRUE(MakeFileBoxOk(path, {3, 2, 0, 3}));
  EXPECT_TRUE(shell.Messages().empty());
  EXPECT_EQ(ReadSettingText("Listing File", "Lat/Long", "-"), "3");
  EXPECT_EQ(ReadSettingText("Listing File", "Sign", "-"), "2");
  EXPECT_EQ(ReadSettingText("Listing File", "Decimal places", "-"), "0");
  EXPECT_EQ(ReadSettingText("Listing File", "Separator", "-"), "3");
  const std::string bytes = test::ReadWholeFile(path);
  EXPECT_EQ(Lines(bytes).size(), 7u);
  // Lat/long format 3, sign 2, 0 places and the comma separator give this line for record 0.
  EXPECT_NE(bytes.find("\r\n14/11/2023,22:13:20,-33 52 7.680,+151 32 50.000,12,-3,"), std::string::npos);
  // The last record's line ends with CR LF too.
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  EXPECT_EQ(shell.Status(),
            (std::vector<std::string>{"Opening file 'Listing.txt'", "Data written to file 'Listing.txt'"}));
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
  // The file's folder is stored as the last folder for the next proposal.
  EXPECT_EQ(ReadSettingText("Listing File", "Last folder", "-"), tempFolder);
}

TEST_F(ListingFileTest, RefusalsAndFailuresLeaveNoFileButTheOldOne) {
  const std::string folder = tempFolder + "/out";
  ASSERT_EQ(mkdir(folder.c_str(), 0700), 0);
  const std::string path = folder + "/Listing.txt";
  // A plain file used as a folder makes the open fail with "Not a directory".
  test::WriteWholeFile(tempFolder + "/plain", "a file, not a folder");
  struct Case {
    const char* legend;
    std::string path;
    bool existing;  // an old file is there
    Answer answer;  // to the overwrite question
    int records;
    long writeLimit;  // bytes the disk takes; 0 for no limit
    const char* message;
    Icon icon;
  } cases[] = {
      {"no records", path, false, Answer::Yes, 0, 0, "No data to save", Icon::Stop},
      {"No to overwrite", path, true, Answer::No, 3, 0, "File Listing.txt\nalready exists.\nOverwrite?",
       Icon::Question},
      {"a folder that is a file", tempFolder + "/plain/Listing.txt", false, Answer::Yes, 3, 0,
       "Error opening file,\nData not saved\nNot a directory", Icon::Exclamation},
      {"no such folder", tempFolder + "/Desktop/Listing.txt", false, Answer::Yes, 3, 0,
       "Error opening file,\nData not saved\nNo such file or directory", Icon::Exclamation},
      {"a folder no one may write", "/proc/Listing.txt", false, Answer::Yes, 3, 0,
       "Error opening file,\nData not saved\nNo such file or directory", Icon::Exclamation},
      {"disk full, new file", path, false, Answer::Yes, 3, 100,
       "Error writing file,\nData not saved\nFile too large", Icon::Exclamation},
      {"disk full, old file", path, true, Answer::Yes, 3, 100,
       "File Listing.txt\nalready exists.\nOverwrite?", Icon::Question},
  };
  for (const Case& c : cases) {
    // Each case starts with no file, then puts the old one back only where the case has one.
    std::remove(path.c_str());
    if (c.existing) test::WriteWholeFile(path, "old listing");
    gSurvey.records.count = c.records;
    shell.Forget();
    // The overwrite question is only asked when a file exists and there are records; with no
    // records the write is refused first.
    if (c.existing && c.records > 0) shell.AnswerNext(c.answer);
    bool written;
    if (c.writeLimit > 0) {
      // The limit lasts only while this object is in scope, so it covers just the one write.
      test::WriteLimit limit(c.writeLimit);
      written = WriteListingFile(gSurvey, gCal, Owner::ActiveDialog, c.path);
    } else {
      written = WriteListingFile(gSurvey, gCal, Owner::ActiveDialog, c.path);
    }
    EXPECT_FALSE(written) << c.legend;
    ASSERT_FALSE(shell.Messages().empty()) << c.legend;
    EXPECT_EQ(shell.Messages()[0].text, c.message) << c.legend;
    EXPECT_EQ(shell.Messages()[0].icon, c.icon) << c.legend;
    EXPECT_EQ(shell.Messages()[0].owner, Owner::ActiveDialog) << c.legend;
    // A refused or failed write leaves no new file in the folder, and an old one keeps its content
    // even after Yes and a full disk.
    EXPECT_EQ(test::FilesIn(folder),
              c.existing ? std::vector<std::string>{"Listing.txt"} : std::vector<std::string>{})
        << c.legend;
    if (c.existing) {
      EXPECT_EQ(test::ReadWholeFile(path), "old listing") << c.legend;
    }
    EXPECT_FALSE(shell.SawStatus("Data written to file 'Listing.txt'")) << c.legend;
    // If the busy pointer was turned on at all, it ends turned off.
    EXPECT_EQ(shell.BusyPointer().empty() ? false : shell.BusyPointer().back(), false) << c.legend;
  }
  // Overwriting, then the disk fills: the failure is told after the question.
  ASSERT_EQ(shell.Messages().size(), 2u);
  EXPECT_EQ(shell.Messages()[1].text, "Error writing file,\nData not saved\nFile too large");
}

}  // namespace
}  // namespace orvane
