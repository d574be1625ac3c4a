// Every export read back by parsers that are not ORVANE's: Python's json, xml, csv and sqlite3
// modules and GDAL's ogr2ogr (tests/exports/read_export.py), each value compared with the
// survey it was written from. The survey holds what a writer can get wrong: a record
// without a time, channel names and tags with commas, quotes, markup and bytes of the old
// single-byte code page, a record with two tags, and a calibrated value that is not a number.

#include <gtest/gtest.h>
#include <time.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <sstream>

#include "data/calibration.h"
#include "data/survey.h"
#include "exports/archive_style.h"
#include "exports/export_file.h"
#include "exports/export_format.h"
#include "exports/survey_id.h"
#include "run_command.h"
#include "sample_survey.h"
#include "test_environment.h"
#include "views/view_state.h"

namespace orvane {
namespace {

constexpr const char* kReader = ORVANE_SOURCE_DIR "/tests/exports/read_export.py";
constexpr const char* kPython = "/usr/bin/python3";

// Channel names and tag texts as stored (bytes) and as every export must give them (UTF-8).
struct Text {
  const char* stored;
  const char* utf8;
};
constexpr Text kChannelNames[4] = {
    {"North mast", "North mast"},
    {"Site, \"B\"", "Site, \"B\""},
    {"Caf\xE9 roof", "Caf\xC3\xA9 roof"},  // a Windows-1252 byte
    {"<Ch 4> & 'more'", "<Ch 4> & 'more'"},
};
constexpr int kDoubleTagged = 30;
constexpr Text kExtraTags[2] = {
    {"second, with \"comma\"", "second, with \"comma\""},
    {"5 \x80 <b>&amp;</b>", "5 \xE2\x82\xAC <b>&amp;</b>"},  // 0x80 is the euro sign
};
constexpr int kNotANumberRecord = 5;

class ExportReadersTest : public test::CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    test::FillSurvey(130);
    gSurvey.records.time[0] = 0;
    gSurvey.records.flags[3] = 0;  // no fix, no input, stale
    for (int c = 0; c < 4; ++c) std::strcpy(gSurvey.channelName[c], kChannelNames[c].stored);
    for (const Text& tag : kExtraTags) {
      gSurvey.tags.recordIndex[gSurvey.tags.count] = kDoubleTagged;
      std::strcpy(gSurvey.tags.text[gSurvey.tags.count], tag.stored);
      ++gSurvey.tags.count;
    }
    for (int c = 0; c < 4; ++c) {
      InstallDefaultCalTable(c);
      BuildCalLookup(c);
    }
    // Channel 2 rises by a value that shows in decimals; channel 3 has a point that is no number.
    for (int raw = 0; raw < 256; ++raw) gCal[1].lookup[raw] = -20.0f + 0.35f * static_cast<float>(raw);
    gCal[2].lookup[gSurvey.records.reading[2][kNotANumberRecord]] = std::numeric_limits<float>::quiet_NaN();
  }

  std::string Export(ExportFormat format, int32_t colourChannel = 0) {
    const std::string path = TempPath(std::string("survey") + FormatInfo(format).extension);
    EXPECT_TRUE(WriteExportFile(gSurvey, gCal, gViews.plotStyle, path.c_str(), {format, colourChannel},
                                Owner::Frame));
    return path;
  }
};

const char* FormatWord(ExportFormat format) {
  switch (format) {
    case ExportFormat::GeoJson:
      return "geojson";
    case ExportFormat::Kml:
      return "kml";
    case ExportFormat::Gpx:
      return "gpx";
    case ExportFormat::Csv:
      return "csv";
    case ExportFormat::GeoPackage:
      return "gpkg";
  }
  return "";
}

// Every part, the empty ones at either end included.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1) {
    parts.push_back(text.substr(from, at - from));
  }
  parts.push_back(text.substr(from));
  return parts;
}

std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    const char c = text[++i];
    out += c == 't' ? '\t' : c == 'n' ? '\n' : c == 'r' ? '\r' : c;
  }
  return out;
}

// What a reader found: the records' fields in the order of read_export.py's FIELDS, and the
// other lines ("#tag ...", "#style ...") as they came.
struct Found {
  std::vector<std::vector<std::string>> records;
  std::vector<std::string> notes;
};

Found Read(const char* reader, ExportFormat format, const std::string& path) {
  const test::CommandResult run = test::RunCommand({kPython, kReader, reader, FormatWord(format), path});
  EXPECT_EQ(run.status, 0) << run.err;
  Found found;
  for (const std::string& line : Split(run.out, '\n')) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      found.notes.push_back(line);
      continue;
    }
    std::vector<std::string> fields = Split(line, '\t');
    for (std::string& field : fields) field = Unescape(field);
    found.records.push_back(fields);
  }
  return found;
}

std::string IsoTime(uint32_t seconds) {
  const time_t t = seconds;
  tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
  return text;
}

enum Field {
  kRecord,
  kTime,
  kLatitude,
  kLongitude,
  kRaw1,
  kValue1 = kRaw1 + 4,
  kName1 = kValue1 + 4,
  kFix = kName1 + 4,
  kDiff,
  kFresh,
  kInput,
  kTags,
  kFields
};

// Compares one record's fields with the store; "?" fields are those the reader cannot see.
void CheckRecord(const std::vector<std::string>& f, int i) {
  const auto seen = [&](int k) { return f[k] != "?"; };
  EXPECT_EQ(f[kRecord], std::to_string(i + 1));
  if (seen(kTime)) {
    EXPECT_EQ(f[kTime], gSurvey.records.time[i] ? IsoTime(gSurvey.records.time[i]) : "-");
  }
  const int32_t position[2] = {gSurvey.records.latitude[i], gSurvey.records.longitude[i]};
  for (int k = 0; k < 2; ++k) {
    // Seven decimals: within half a ten-millionth of a degree.
    EXPECT_NEAR(std::stod(f[kLatitude + k]), position[k] / 3.6e6, 0.5e-7 + 1e-12) << f[kLatitude + k];
  }
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(f[kRaw1 + c], std::to_string(gSurvey.records.reading[c][i]));
    const float value = gCal[c].lookup[gSurvey.records.reading[c][i]];
    const std::string& text = f[kValue1 + c];
    if (!std::isfinite(value)) {
      EXPECT_EQ(text, "-") << "channel " << c + 1;
      continue;
    }
    float read = 0;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), read);
    EXPECT_TRUE(parsed.ec == std::errc() && parsed.ptr == text.data() + text.size()) << text;
    EXPECT_EQ(read, value) << "channel " << c + 1 << " value " << text;
    if (seen(kName1 + c)) {
      EXPECT_EQ(f[kName1 + c], kChannelNames[c].utf8);
    }
  }
  const uint8_t flags = gSurvey.records.flags[i];
  EXPECT_EQ(f[kFix], flags & REC_GPS_FIX ? "1" : "0");
  EXPECT_EQ(f[kDiff], flags & REC_GPS_DIFF ? "1" : "0");
  EXPECT_EQ(f[kFresh], flags & REC_DATA_FRESH ? "1" : "0");
  EXPECT_EQ(f[kInput], flags & REC_INPUT_NUMBER ? std::to_string(gSurvey.records.inputNumber[i]) : "-");
}

// Each tag's text as the exports must give it, in UTF-8.
std::string TagText(int p) {
  const std::string text = gSurvey.tags.text[p];
  for (const Text& extra : kExtraTags) {
    if (text == extra.stored) return extra.utf8;
  }
  return text;
}

// The tag table's positions by record, in table order within a record.
std::vector<int> TagsByRecord() {
  std::vector<int> order;
  for (int p = 0; p < gSurvey.tags.count; ++p) order.push_back(p);
  std::stable_sort(order.begin(), order.end(),
                   [](int a, int b) { return gSurvey.tags.recordIndex[a] < gSurvey.tags.recordIndex[b]; });
  return order;
}

// The tags each record must show, "; " between two.
std::map<int, std::string> ExpectedTags() {
  std::map<int, std::string> tags;
  for (int p : TagsByRecord()) {
    std::string& joined = tags[gSurvey.tags.recordIndex[p]];
    joined += (joined.empty() ? "" : "; ") + TagText(p);
  }
  return tags;
}

TEST_F(ExportReadersTest, EveryValueReadsBackInEveryFormatAndReader) {
  const std::map<int, std::string> tags = ExpectedTags();
  for (ExportFormat format : {ExportFormat::GeoJson, ExportFormat::Kml, ExportFormat::Gpx, ExportFormat::Csv,
                              ExportFormat::GeoPackage}) {
    const std::string path = Export(format);
    for (const char* reader : {"python", "gdal"}) {
      SCOPED_TRACE(std::string(FormatWord(format)) + " read by " + reader);
      const Found found = Read(reader, format, path);
      ASSERT_EQ(found.records.size(), 130u);
      for (int i = 0; i < 130; ++i) {
        SCOPED_TRACE("record " + std::to_string(i + 1));
        ASSERT_EQ(found.records[i].size(), static_cast<std::size_t>(kFields));
        CheckRecord(found.records[i], i);
        const std::string& readTags = found.records[i][kTags];
        if (readTags == "?") continue;
        EXPECT_EQ(readTags, tags.count(i) ? tags.at(i) : "");
      }
    }
  }
}

// KML, GPX and the GeoPackage write each tag as a point of its own, named by the tag, at its
// record.
TEST_F(ExportReadersTest, TagsArePointsOfTheirOwnInKmlAndGpx) {
  std::vector<std::string> expected;
  for (int p : TagsByRecord()) {
    expected.push_back("#tag " + std::to_string(gSurvey.tags.recordIndex[p] + 1) + " " + TagText(p));
  }
  for (ExportFormat format : {ExportFormat::Kml, ExportFormat::Gpx, ExportFormat::GeoPackage}) {
    const std::string path = Export(format);
    for (const char* reader : {"python", "gdal"}) {
      if (format == ExportFormat::Kml && std::string(reader) == "gdal") continue;
      SCOPED_TRACE(std::string(FormatWord(format)) + " read by " + reader);
      std::vector<std::string> tagLines;
      for (const std::string& note : Read(reader, format, path).notes) {
        if (note.rfind("#tag ", 0) == 0) tagLines.push_back(Unescape(note));
      }
      EXPECT_EQ(tagLines, expected);
    }
  }
}

// A record whose position is nowhere on the Earth (a latitude of 2^31 - 1 milliseconds is
// 596.5 degrees) is left out of every export with its tags, and the status line says so.
TEST_F(ExportReadersTest, RecordsOfImpossiblePositionsAreLeftOutOfEveryFormat) {
  gSurvey.records.latitude[kDoubleTagged] = 2147483647;
  gSurvey.records.longitude[kDoubleTagged + 1] = 180 * 3600000 + 1;
  gSurvey.records.latitude[kDoubleTagged + 2] = -90 * 3600000;  // the poles and the date line are places
  gSurvey.records.longitude[kDoubleTagged + 2] = -180 * 3600000;
  std::vector<std::string> numbers;
  for (int i = 0; i < 130; ++i) {
    if (i != kDoubleTagged && i != kDoubleTagged + 1) numbers.push_back(std::to_string(i + 1));
  }
  for (ExportFormat format : {ExportFormat::GeoJson, ExportFormat::Kml, ExportFormat::Gpx, ExportFormat::Csv,
                              ExportFormat::GeoPackage}) {
    SCOPED_TRACE(FormatWord(format));
    shell.Forget();
    const std::string path = Export(format);
    EXPECT_EQ(shell.LastStatus(), std::string("128 records exported to 'survey") +
                                      FormatInfo(format).extension +
                                      "'; 2 records with impossible positions left out");
    const Found found = Read("python", format, path);
    std::vector<std::string> read;
    for (const auto& fields : found.records) read.push_back(fields[kRecord]);
    EXPECT_EQ(read, numbers);
    for (const std::string& note : found.notes) EXPECT_EQ(note.find("#tag 31 "), std::string::npos) << note;
    EXPECT_EQ(test::ReadWholeFile(path).find("596."), std::string::npos) << "nor in the GPX bounds";
  }
}

// The GeoPackage as QGIS finds it: both layers registered in WGS84 with their spatial
// indexes, each record naming its survey and the recording's start (NULL without one), the
// Plot's style as the records' default and in the .qml file beside it.
TEST_F(ExportReadersTest, GeoPackageNamesItsSurveyAndCarriesItsIndexesAndStyle) {
  for (const uint32_t start : {0u, 1'699'999'990u}) {
    gSurvey.header.startTime = start;
    const std::string path = Export(ExportFormat::GeoPackage, 1);
    std::vector<std::string> notes;
    for (const std::string& note : Read("python", ExportFormat::GeoPackage, path).notes) {
      if (note.rfind("#tag ", 0) != 0) notes.push_back(note);
    }
    const std::vector<std::string> expected = {
        "#contents layer_styles attributes 0",
        "#contents records features 4326",
        "#contents tags features 4326",
        "#geometry records geom POINT 4326",
        "#geometry tags geom POINT 4326",
        "#rtree records 130",
        "#rtree tags " + std::to_string(gSurvey.tags.count),
        "#style records 1",
        "#style tags 1",
        "#survey " + SurveyId(gSurvey.records) + " " + (start ? IsoTime(start) : "-"),
    };
    EXPECT_EQ(notes, expected);
    EXPECT_EQ(test::ReadWholeFile(TempPath("survey.qml")),
              ArchiveStyleQml(gViews.plotStyle, 1, kChannelNames[1].utf8));
  }
}

}  // namespace
}  // namespace orvane
