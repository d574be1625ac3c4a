// The printed listing: its lines, heading, page breaks and the whole job on a recording
// printer, with every refusal and a cancel part-way.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "base/clock.h"
#include "base/state_word.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "fake_print_target.h"
#include "print/print_job.h"
#include "print/print_listing.h"
#include "test_environment.h"

namespace orvane {
namespace {

// The records are stamped from this value and the headings print it, so the expected date strings
// rely on the fixture's utc member.
constexpr uint32_t kNow = 1'700'000'000;  // Tue Nov 14 22:13:20 2023 UTC

class PrintListingTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // With the identity calibration a reading prints as its own value, unless a lookup entry is
    // changed, as LinesInEveryFormat does for gCal[1].lookup[2].
    UseIdentityCalibration();
  }

  // n records: record i at latitude -(i % 80 + 1) degrees, longitude i % 170 degrees,
  // readings i, 2i, 3i, 4i (mod 256); every third with input number i % 10.
  static void Fill(int n) {
    // The fields are filled before count is set, so the store never counts a record whose fields
    // are not yet written.
    RecordStore& s = gSurvey.records;
    for (int i = 0; i < n; ++i) {
      s.time[i] = kNow + i;
      // The listing prints 3,600,000 of these units as one degree: record 0's -3,600,000 prints as
      // "1.0000000 S".
      s.latitude[i] = -(i % 80 + 1) * 3'600'000;
      s.longitude[i] = i % 170 * 3'600'000;
      // The cast wraps each reading modulo 256.
      for (int c = 0; c < 4; ++c) s.reading[c][i] = static_cast<uint8_t>(i * (c + 1));
      s.flags[i] = i % 3 == 0 ? REC_INPUT_NUMBER : 0;
      s.inputNumber[i] = static_cast<uint8_t>(i % 10);
    }
    s.count = n;
  }

  // The printed dates match the UTC times noted beside kNow only while this member holds the zone.
  test::LocalTimeZone utc{"UTC"};
};

// The options are, in order, lat/long format, sign style, decimal places, date, files and stats,
// the order the Print Listing settings are written in. Record 1's -121,927,680 is 33.8688 degrees
// south. Format 2 prints it as degrees and decimal minutes ("33 52.12800"), 3 as degrees, minutes
// and seconds ("33 52 7.680"), and 4 as the raw number. Sign 1 adds S/E suffixes and sign 2 a
// leading sign; -1 decimal places prints readings as whole raw values.
TEST_F(PrintListingTest, LinesInEveryFormat) {
  Fill(4);
  gSurvey.records.latitude[1] = -121'927'680;
  gSurvey.records.longitude[1] = 545'570'000;
  gCal[1].lookup[2] = 12.35f;
  struct Case {
    int index;
    PrintListingOptions options;
    const char* line;
  } cases[] = {
      {0, {1, 1, 1, true, true, true}, "1.0000000 S \t0.0000000 E \t0.0 \t0.0 \t0.0 \t0.0 \t0"},
      {0, {1, 2, -1, true, true, true}, "-1.0000000 \t+0.0000000 \t0 \t0 \t0 \t0 \t0"},
      {1, {2, 1, 1, false, false, false}, "33 52.12800 S \t151 32.83333 E \t1.0 \t12.4 \t3.0 \t4.0"},
      {1, {2, 2, 3, false, false, false}, "-33 52.12800 \t+151 32.83333 \t1.000 \t12.350 \t3.000 \t4.000"},
      {1, {3, 2, 0, false, false, false}, "-33 52 7.680 \t+151 32 50.000 \t1 \t12 \t3 \t4"},
      {1, {4, 1, -1, false, false, false}, "121927680 S \t545570000 E \t1 \t2 \t3 \t4"},
      {1, {4, 2, -1, false, false, false}, "-121927680 \t545570000 \t1 \t2 \t3 \t4"},
      // An input number is a seventh column.
      {3, {4, 2, -1, false, false, false}, "-14400000 \t10800000 \t3 \t6 \t9 \t12 \t3"},
  };
  for (const Case& c : cases) {
    std::string line;
    EXPECT_TRUE(PrintListingLine(gSurvey, gCal, c.index, c.options, line));
    EXPECT_EQ(line, c.line) << c.index;
  }
  // Any index outside 0..count-1, including kStoreCapacity, returns false and overwrites the line
  // with "No data".
  for (int outside : {-1, 4, kStoreCapacity}) {
    std::string line = "old";
    EXPECT_FALSE(PrintListingLine(gSurvey, gCal, outside, {1, 1, 1, true, true, true}, line));
    EXPECT_EQ(line, "No data");
  }
}

TEST_F(PrintListingTest, HeadingPartsAndWhereTheFirstRecordGoes) {
  Fill(12);
  SetDataFileName("/surveys/harbour.DAT");
  gSurvey.header.startTime = kNow - 3600;
  const char* cals[4] = {"/cal/a.CAL", "b.CAL", "", "C:\\cal\\d.CAL"};
  for (int c = 0; c < 4; ++c) std::strcpy(gSurvey.header.calFile[c], cals[c]);

  struct Case {
    bool date, files, stats;
    std::vector<std::pair<int, std::string>> lines;
  } cases[] = {
      {false, false, false, {{3, "ORVANE Listing"}}},
      {true,
       false,
       false,
       {{3, "ORVANE Listing"},
        {5, "Recording started: Tue Nov 14 21:13:20 2023"},
        {6, "Printed: Tue Nov 14 22:13:20 2023"}}},
      {false,
       true,
       false,
       {{3, "ORVANE Listing"},
        {5, "Data filename: harbour.DAT"},
        {6, "Ch1 cal. filename: a.CAL"},
        {7, "Ch2 cal. filename: b.CAL"},
        {8, "Ch3 cal. filename: "},
        {9, "Ch4 cal. filename: d.CAL"}}},
      {false, false, true, {{3, "ORVANE Listing"}, {5, "Records taken: 12"}}},
      {true,
       true,
       true,
       {{3, "ORVANE Listing"},
        {5, "Recording started: Tue Nov 14 21:13:20 2023"},
        {6, "Printed: Tue Nov 14 22:13:20 2023"},
        {8, "Data filename: harbour.DAT"},
        {9, "Ch1 cal. filename: a.CAL"},
        {10, "Ch2 cal. filename: b.CAL"},
        {11, "Ch3 cal. filename: "},
        {12, "Ch4 cal. filename: d.CAL"},
        {14, "Records taken: 12"}}},
  };
  // The entries follow the order of cases.
  const int firstRecord[5] = {5, 8, 11, 7, 16};
  for (int k = 0; k < 5; ++k) {
    const Case& c = cases[k];
    const ListingHeading heading = BuildListingHeading(gSurvey, {1, 1, 1, c.date, c.files, c.stats}, kNow);
    ASSERT_EQ(heading.lines.size(), c.lines.size()) << k;
    for (std::size_t n = 0; n < c.lines.size(); ++n) {
      EXPECT_EQ(heading.lines[n].line, c.lines[n].first) << k << "/" << n;
      EXPECT_EQ(heading.lines[n].text, c.lines[n].second) << k << "/" << n;
      // Only the title is centred.
      EXPECT_EQ(heading.lines[n].align, n == 0 ? TextAlign::Centre : TextAlign::Left);
    }
    EXPECT_EQ(heading.firstRecordLine, firstRecord[k]) << k;
  }
  // With no data file name, the files part says so. Under STATE_SHOW_PATH, the calibration names
  // keep their directories, while without it both "/" and "\" paths were cut to the base name.
  gSurvey.dataFileName[0] = '\0';
  SetState(STATE_SHOW_PATH);
  const ListingHeading files = BuildListingHeading(gSurvey, {1, 1, 1, false, true, false}, kNow);
  EXPECT_EQ(files.lines[1].text, "No data filename");
  EXPECT_EQ(files.lines[2].text, "Ch1 cal. filename: /cal/a.CAL");
}

TEST_F(PrintListingTest, LinesPerPageAndPageBreaks) {
  struct Metrics {
    int64_t h, height, lines;
  } metrics[] = {{100, 1000, 9}, {100, 1099, 9}, {100, 200, 1}, {100, 199, 0},
                 {0, 1000, 0},   {-5, 1000, 0},  {7, 7000, 999}};
  // Lines per page come out as the page height divided by the line height, less one, for example
  // 1000/100 - 1 = 9 and 1099/100 - 1 = 9. A line height of zero or below gives 0 rather than
  // dividing.
  for (const Metrics& m : metrics)
    EXPECT_EQ(ListingLinesPerPage(m.h, m.height), m.lines) << m.h << " " << m.height;

  // (page, line, newPage, endPage) of each record.
  struct Place {
    int page, line;
    bool newPage, endPage;
  };
  struct Case {
    const char* legend;
    int linesPerPage, firstLine;
    std::vector<Place> places;
  } cases[] = {
      {"every heading part: the first page ends after its one record",
       9,
       16,
       {{1, 16, false, true},
        {2, 3, true, false},
        {2, 4, false, false},
        {2, 5, false, false},
        {2, 6, false, false},
        {2, 7, false, false},
        {2, 8, false, false},
        {2, 9, false, true},
        {3, 3, true, false}}},
      {"the title alone",
       9,
       5,
       {{1, 5, false, false},
        {1, 6, false, false},
        {1, 7, false, false},
        {1, 8, false, false},
        {1, 9, false, true},
        {2, 3, true, false}}},
      {"one line a page", 1, 5, {{1, 5, false, true}, {2, 3, true, true}, {3, 3, true, true}}},
  };
  for (const Case& c : cases) {
    ListingPager pager(c.linesPerPage, c.firstLine);
    for (std::size_t i = 0; i < c.places.size(); ++i) {
      const int page = pager.Page();
      const ListingPager::Place place = pager.Next();
      EXPECT_EQ(page, c.places[i].page) << c.legend << ", record " << i;
      EXPECT_EQ(place.line, c.places[i].line) << c.legend << ", record " << i;
      EXPECT_EQ(place.newPage, c.places[i].newPage) << c.legend << ", record " << i;
      EXPECT_EQ(place.endPage, c.places[i].endPage) << c.legend << ", record " << i;
      // PageOpen goes false right after a record that ends a page and stays false until the next
      // record opens one.
      EXPECT_EQ(pager.PageOpen(), !c.places[i].endPage) << c.legend << ", record " << i;
    }
  }
}

TEST_F(PrintListingTest, AWholeJobOnARecordingPrinter) {
  Fill(10);
  test::FakePrintTarget printer;
  ASSERT_TRUE(PrintListing(gSurvey, gCal, printer, {100, 4000, 1000}, {4, 2, -1, false, false, true}));
  // L = 9; the title and the record count put the first record on line 7: three records
  // on the first page, seven on the second, which the last record ends.
  EXPECT_EQ(printer.Sequence(),
            (std::vector<std::string>{"OpenProgress", "Page 1", "Status Initalising...",
                                      "StartDocument ORVANE - Listing", "Status Starting...", "StartPage",
                                      "EndPage", "StartPage", "EndPage", "Status Completing...",
                                      "EndDocument", "CloseProgress"}));
  ASSERT_EQ(printer.texts.size(), 2u + 10u);
  EXPECT_EQ(printer.texts[0].text, "ORVANE Listing");
  EXPECT_EQ(printer.texts[0].x, 2000) << "centred on the page";
  EXPECT_EQ(printer.texts[0].bottom, 300);
  EXPECT_EQ(printer.texts[1].text, "Records taken: 10");
  EXPECT_EQ(printer.texts[1].bottom, 500);
  struct Row {
    int record, page;
    int64_t bottom;
  } rows[] = {{0, 1, 700}, {2, 1, 900}, {3, 2, 300}, {9, 2, 900}};
  for (const Row& r : rows) {
    const auto& t = printer.texts[2 + r.record];
    EXPECT_EQ(t.page, r.page) << r.record;
    EXPECT_EQ(t.bottom, r.bottom) << r.record;
    EXPECT_EQ(t.x, 10) << r.record;
  }
  EXPECT_EQ(printer.texts[2 + 3].text, "-14400000 \t10800000 \t3 \t6 \t9 \t12 \t3");
  EXPECT_TRUE(shell.Messages().empty());
  // The busy pointer is shown once and taken down once.
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

// Every failure shows one Stop message, closes the progress window and leaves the busy pointer
// off, or never shows it. A refusal from the metrics happens before the printer is touched at all.
TEST_F(PrintListingTest, RefusedOrFailedJobsSayWhyAndEndTidily) {
  Fill(5);
  struct Case {
    const char* legend;
    ListingPrinterMetrics metrics;
    bool starts, ends;
    bool printed;
    const char* message;
    std::vector<std::string> sequence;
  } cases[] = {
      {"no font height", {0, 4000, 1000}, true, true, false, "Printer default font is invalid", {}},
      {"less than one line a page",
       {600, 4000, 1000},
       true,
       true,
       false,
       "Printer reports that it has\nless than one line per page",
       {}},
      {"a tiny page",
       {10, 100, 0},
       true,
       true,
       false,
       "Printer reports that it has\nless than one line per page",
       {}},
      {"the document does not start",
       {100, 4000, 1000},
       false,
       true,
       false,
       "Error initalising print",
       {"OpenProgress", "Page 1", "Status Initalising...", "StartDocument ORVANE - Listing",
        "CloseProgress"}},
      {"the spooler refuses the job",
       {100, 4000, 1000},
       true,
       false,
       false,
       "Error completing print",
       {"OpenProgress", "Page 1", "Status Initalising...", "StartDocument ORVANE - Listing",
        "Status Starting...", "StartPage", "EndPage", "StartPage", "Status Completing...", "EndPage",
        "EndDocument", "CloseProgress"}},
  };
  for (const Case& c : cases) {
    shell.Forget();
    test::FakePrintTarget printer;
    printer.documentStarts = c.starts;
    printer.documentEnds = c.ends;
    EXPECT_EQ(PrintListing(gSurvey, gCal, printer, c.metrics, {1, 1, 1, true, true, true}), c.printed)
        << c.legend;
    ASSERT_EQ(shell.Messages().size(), 1u) << c.legend;
    EXPECT_EQ(shell.Messages()[0].text, c.message) << c.legend;
    EXPECT_EQ(shell.Messages()[0].icon, Icon::Stop) << c.legend;
    EXPECT_EQ(printer.Sequence(), c.sequence) << c.legend;
    EXPECT_FALSE(printer.progressOpen) << c.legend;
    EXPECT_EQ(shell.BusyPointer().empty() ? false : bool(shell.BusyPointer().back()), false) << c.legend;
  }
}

// The full store shows the job stops early instead of running to the end. The printer is asked
// before each record, and its sixth answer ends the job with an abort rather than a completed
// document. A cancel returns false but posts no message.
TEST_F(PrintListingTest, CancelStopsBeforeTheNextRecordOfAFullStore) {
  Fill(kStoreCapacity);
  test::FakePrintTarget printer;
  printer.cancelBeforeRecord = 5;
  EXPECT_FALSE(PrintListing(gSurvey, gCal, printer, {100, 4000, 1000}, {1, 1, 1, false, false, false}));
  EXPECT_EQ(printer.texts.size(), 1u + 5u) << "the title and five records";
  EXPECT_EQ(printer.keepGoingCalls, 6) << "asked before each record, the sixth answer stops";
  const std::vector<std::string> sequence = printer.Sequence();
  ASSERT_GE(sequence.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(sequence.end() - 3, sequence.end()),
            (std::vector<std::string>{"Status Aborting...", "AbortDocument", "CloseProgress"}));
  EXPECT_TRUE(shell.Messages().empty()) << "a cancel is no failure";
  EXPECT_FALSE(printer.progressOpen);
  EXPECT_EQ(shell.BusyPointer(), (std::vector<bool>{true, false}));
}

// Unset, the format fields read as 1 and all three heading parts as on. The [Print Listing] keys
// are read back as numbers: any nonzero Date ticks the box, and a stored Lat/Long of 3 is read as
// 3.
TEST_F(PrintListingTest, SettingsAsStoredAndOffered) {
  const PrintListingOptions unset = ReadPrintListingOptions();
  EXPECT_EQ(unset.latLong, 1);
  EXPECT_EQ(unset.sign, 1);
  EXPECT_EQ(unset.decimalPlaces, 1);
  EXPECT_TRUE(unset.date && unset.files && unset.stats);
  WritePrintListingOptions({7, 2, 2, false, true, false});
  EXPECT_NE(SettingsText().find(
                "[Print Listing]\nLat/Long=1\nSign=2\nDecimal places=0\nDate=0\nFiles=1\nStats=0\n"),
            std::string::npos)
      << SettingsText();
  WriteSetting("Print Listing", "Date", "5");
  WriteSetting("Print Listing", "Lat/Long", "3");
  const PrintListingOptions held = ReadPrintListingOptions();
  EXPECT_TRUE(held.date) << "any number but 0 ticks the box";
  EXPECT_EQ(held.latLong, 3);
}

// The hook takes a plain function, so the counter lives at namespace scope and is reset by the
// test that uses it.
int64_t gFakeNow = 0;
int64_t FakeClock() { return gFakeNow += 400; }  // each look at the clock 0.4 s later

TEST_F(PrintListingTest, ProgressShowsThePageAndThePartDone) {
  Fill(10);
  gFakeNow = 0;
  SetMonotonicHook(FakeClock);
  test::FakePrintTarget printer;
  // The hook is cleared before the ASSERT, so a failed print does not leave later tests on the
  // fake clock.
  const bool printed = PrintListing(gSurvey, gCal, printer, {100, 1000, 1000}, {1, 1, 1, false, false, true});
  SetMonotonicHook(nullptr);
  ASSERT_TRUE(printed);
  std::vector<std::string> progress;
  // Starting at 2 skips the "OpenProgress" and "Page 1" shown before any record.
  for (std::size_t k = 2; k < printer.calls.size(); ++k) {
    if (printer.calls[k].rfind("Page ", 0) == 0 || printer.calls[k].find("% done") != std::string::npos)
      progress.push_back(printer.calls[k]);
  }
  // Records 2, 5 and 8 end a second; record 2 ends page 1.
  EXPECT_EQ(progress, (std::vector<std::string>{"Page 2", "Status  20% done", "Page 2", "Status  50% done",
                                                "Page 2", "Status  80% done"}));
}

// A step is due when at least 1000 ms have passed since the start or since the last due step,
// timed from that step: after 20,000 is due, 20,001 is not.
TEST_F(PrintListingTest, ProgressAtMostOnceASecond) {
  ProgressThrottle throttle(10'000);
  const struct {
    int64_t now;
    bool due;
  } steps[] = {{10'000, false}, {10'999, false}, {11'000, true}, {11'500, false},
               {11'999, false}, {12'000, true},  {20'000, true}, {20'001, false}};
  for (const auto& s : steps) EXPECT_EQ(throttle.Due(s.now), s.due) << s.now;
}

TEST_F(PrintListingTest, HeadingsOnEveryPageLeaveTheRecordsWhereTheyWere) {
  struct Count {
    int records, linesPerPage, firstLine, pages;
  } counts[] = {{10, 9, 7, 2}, {0, 9, 5, 1}, {5, 9, 5, 1}, {6, 9, 5, 2}, {3, 1, 5, 3}};
  for (const Count& c : counts) {
    EXPECT_EQ(ListingPageCount(c.records, c.linesPerPage, c.firstLine), c.pages)
        << c.records << " " << c.firstLine;
  }

  Fill(10);
  ResetChannelNames();
  std::strcpy(gSurvey.channelName[3],
              "S\u00fcd");  // UTF-8, passed on as the survey keeps it
  test::FakePrintTarget plain, headed;
  ASSERT_TRUE(PrintListing(gSurvey, gCal, plain, {100, 4000, 1000}, {4, 2, -1, false, false, true}));
  // The seventh option field turns headings on.
  ASSERT_TRUE(PrintListing(gSurvey, gCal, headed, {100, 4000, 1000}, {4, 2, -1, false, false, true, true}));
  EXPECT_EQ(headed.Sequence(), plain.Sequence()) << "the same page breaks";
  std::vector<std::tuple<int, int64_t, std::string>> others;
  for (const auto& t : headed.texts) {
    // Heading texts sit at bottoms 100 and 200, above the first record line, so everything lower
    // must match the plain job's page, bottom and text.
    if (t.bottom > 200) others.push_back({t.page, t.bottom, t.text});
  }
  std::vector<std::tuple<int, int64_t, std::string>> expected;
  for (const auto& t : plain.texts) expected.push_back({t.page, t.bottom, t.text});
  EXPECT_EQ(others, expected);

  // The titles, and the first record's line they go over.
  const std::string columns = "Latitude\tLongitude\tCh 1\tCh 2\tCh 3\tS\u00fcd\n" + plain.texts[2].text;
  struct Heading {
    int page;
    int64_t x, bottom;
    TextAlign align;
    std::string text;
  } headings[] = {{1, 10, 100, TextAlign::Left, "No data filename"},
                  {1, 3990, 100, TextAlign::Right, "Page 1 of 2"},
                  {1, 10, 200, TextAlign::Left, columns},
                  {2, 10, 100, TextAlign::Left, "No data filename"},
                  {2, 3990, 100, TextAlign::Right, "Page 2 of 2"},
                  {2, 10, 200, TextAlign::Left, columns}};
  std::size_t k = 0;
  for (const auto& t : headed.texts) {
    if (t.bottom > 200) continue;
    ASSERT_LT(k, std::size(headings));
    const Heading& h = headings[k++];
    EXPECT_EQ(t.page, h.page) << h.text;
    EXPECT_EQ(t.x, h.x) << h.text;
    EXPECT_EQ(t.bottom, h.bottom) << h.text;
    EXPECT_EQ(t.align, h.align) << h.text;
    EXPECT_EQ(t.text, h.text);
  }
  EXPECT_EQ(k, std::size(headings));

  // Headings are stored apart from the other listing options, under [Print].
  EXPECT_FALSE(ReadPrintListingOptions().headings) << "off unless turned on";
  WritePrintListingOptions({1, 1, 1, true, true, true, true});
  EXPECT_NE(SettingsText().find("[Print]\nHeadings=1\n"), std::string::npos) << SettingsText();
  EXPECT_TRUE(ReadPrintListingOptions().headings);
}

}  // namespace
}  // namespace orvane
