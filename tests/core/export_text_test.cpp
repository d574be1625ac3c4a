// The pieces the exports are written from: texts in UTF-8 and in each format's escaping,
// positions in degrees, times in ISO 8601.

#include <gtest/gtest.h>
#include <time.h>

#include <cstdint>
#include <limits>
#include <string>

#include "exports/export_text.h"

namespace orvane {
namespace {

// Starts from an empty string, so each case compares only what the conversion produced.
std::string Utf8(std::string_view bytes) {
  std::string out;
  AppendUtf8(out, bytes);
  return out;
}

// Bytes that already form valid UTF-8 pass through unchanged. Otherwise each byte is converted on
// its own as a code-page character, so an invalid multi-byte sequence becomes one character per
// byte rather than being dropped. An undefined code-page byte and the noncharacter case both
// become the same three-byte replacement sequence.
TEST(ExportTextTest, StoredBytesBecomeUtf8) {
  struct Case {
    const char* legend;
    std::string stored;
    std::string utf8;
  };
  const Case cases[] = {
      {"plain ASCII", "Gate 4", "Gate 4"},
      {"valid two-byte UTF-8 kept", "Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"valid four-byte UTF-8 kept", "\xF0\x9F\x93\xA1", "\xF0\x9F\x93\xA1"},
      {"a lone Latin-1 byte", "Caf\xE9", "Caf\xC3\xA9"},
      {"Windows-1252 euro sign", "5 \x80", "5 \xE2\x82\xAC"},
      {"Windows-1252 undefined byte", "a\x81z", "a\xEF\xBF\xBDz"},
      {"overlong slash: two Latin-1 letters", "\xC0\xAF", "\xC3\x80\xC2\xAF"},
      {"encoded surrogate is not UTF-8", "\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xE2\x82\xAC"},
      {"sequence cut at the end", "x\xE2\x82", "x\xC3\xA2\xE2\x80\x9A"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "\xC3\xB4\xEF\xBF\xBD\xE2\x82\xAC\xE2\x82\xAC"},
      {"noncharacter U+FFFE", "\xEF\xBF\xBE", "\xEF\xBF\xBD"},
      {"empty", "", ""},
  };
  // EXPECT keeps running after a mismatch, and the legend names the case that differed.
  for (const Case& c : cases) EXPECT_EQ(Utf8(c.stored), c.utf8) << c.legend;
}

TEST(ExportTextTest, EachFormatEscapesWhatItMust) {
  struct Case {
    const char* legend;
    std::string text;
    std::string json;
    std::string xml;
    std::string csv;
  };
  const Case cases[] = {
      {"plain", "North mast", "\"North mast\"", "North mast", "North mast"},
      {"quotes", "say \"hi\"", "\"say \\\"hi\\\"\"", "say &quot;hi&quot;", "\"say \"\"hi\"\"\""},
      {"markup", "<b>&'", "\"<b>&'\"", "&lt;b&gt;&amp;&apos;", "<b>&'"},
      {"comma", "a, b", "\"a, b\"", "a, b", "\"a, b\""},
      {"backslash", "C:\\cal", "\"C:\\\\cal\"", "C:\\cal", "C:\\cal"},
      {"line break", "a\nb", "\"a\\u000ab\"", "a\nb", "\"a\nb\""},
      {"control byte: XML cannot hold it", std::string("a\x01z"), "\"a\\u0001z\"", "az",
       std::string("a\x01z")},
      {"tab", "a\tb", "\"a\\u0009b\"", "a\tb", "a\tb"},
      {"UTF-8 untouched", "Caf\xC3\xA9", "\"Caf\xC3\xA9\"", "Caf\xC3\xA9", "Caf\xC3\xA9"},
      {"empty", "", "\"\"", "", ""},
  };
  for (const Case& c : cases) {
    // Fresh strings on each pass, so one case's output cannot carry into the next.
    std::string json, xml, csv;
    AppendJsonString(json, c.text);
    AppendXmlText(xml, c.text);
    AppendCsvField(csv, c.text);
    EXPECT_EQ(json, c.json) << c.legend;
    EXPECT_EQ(xml, c.xml) << c.legend;
    EXPECT_EQ(csv, c.csv) << c.legend;
  }
}

// Positions are int32 milliseconds of arc, 3,600,000 to the degree. For example 545,570,000 /
// 3,600,000 = 151.547222..., printed as 151.5472222, and 1 gives 0.2777 ten-millionths, which
// rounds to 3. -1 gives -0.0000003, so rounding is the same on both sides of zero. The int32
// extremes print without overflow.
TEST(ExportTextTest, PositionsInDegreesWithSevenDecimalsRoundedExactly) {
  struct Case {
    int32_t milliseconds;
    const char* degrees;
  };
  const Case cases[] = {
      {0, "0.0000000"},
      {-121'927'680, "-33.8688000"},
      {545'570'000, "151.5472222"},  // 151.54722222...
      {545'570'001, "151.5472225"},  // .2225 from .22250277...
      {1, "0.0000003"},              // 0.277... ten-millionths
      {-1, "-0.0000003"},
      {2, "0.0000006"},   // 0.555... rounds up
      {18, "0.0000050"},  // exactly 5 ten-millionths
      {648'000'000, "180.0000000"},
      {-324'000'000, "-90.0000000"},
      {std::numeric_limits<int32_t>::min(), "-596.5232356"},
      {std::numeric_limits<int32_t>::max(), "596.5232353"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendDegrees(out, c.milliseconds);
    EXPECT_EQ(out, c.degrees) << c.milliseconds;
  }
}

// Seconds are unsigned 32-bit from 1970, so the range ends in 2106. The cases cover the 2000 leap
// day and the non-leap 2100.
TEST(ExportTextTest, TimesInIso8601Utc) {
  struct Case {
    uint32_t seconds;
    const char* iso;
  };
  const Case cases[] = {
      {0, "1970-01-01T00:00:00Z"},
      {1'348'756'200, "2012-09-27T14:30:00Z"},
      {951'782'400, "2000-02-29T00:00:00Z"},
      {951'868'799, "2000-02-29T23:59:59Z"},
      {4'107'542'400, "2100-03-01T00:00:00Z"},  // 2100 is no leap year
      {4'294'967'295, "2106-02-07T06:28:15Z"},
  };
  for (const Case& c : cases) {
    std::string out;
    AppendIsoTime(out, c.seconds);
    EXPECT_EQ(out, c.iso) << c.seconds;
  }
  // Every day of the range against the C library's calendar.
  for (uint64_t s = 0; s <= 0xFFFFFFFFu; s += 86'400 + 3'661) {
    const time_t t = static_cast<time_t>(s);
    tm utc{};
    gmtime_r(&t, &utc);
    char expected[32];
    std::strftime(expected, sizeof expected, "%Y-%m-%dT%H:%M:%SZ", &utc);
    std::string out;
    AppendIsoTime(out, static_cast<uint32_t>(s));
    // ASSERT stops at the first mismatch instead of reporting thousands of them.
    ASSERT_EQ(out, expected) << s;
  }
}

// Whole numbers come out with no ".0", and 12.35f prints as 12.35, not the float's longer exact
// expansion. Small magnitudes use exponent form, as in the 1e-05 case.
TEST(ExportTextTest, NumbersWithAPointAndNoMoreDigitsThanTheFloatHolds) {
  struct Case {
    float value;
    const char* text;
  };
  const Case cases[] = {{12.35f, "12.35"}, {-3.7f, "-3.7"}, {100.0f, "100"}, {0.0f, "0"}, {1e-5f, "1e-05"}};
  for (const Case& c : cases) {
    std::string out;
    AppendFloat(out, c.value);
    EXPECT_EQ(out, c.text);
  }
}

}  // namespace
}  // namespace orvane
