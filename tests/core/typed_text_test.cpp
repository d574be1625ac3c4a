/*
 * Checks the typed-text readers and the field cutter against table-driven cases.
 * `ReadTypedInteger`, `ReadTypedDecimal` and `ReadTypedReal` each report `Empty` for blank input.
 * They report `NotANumber` for anything beyond one optionally signed number with blanks around it,
 * and otherwise `Number`, giving the value through a reference. `CutText` shortens a text to fit a
 * field of a given size, terminator included, without splitting a multi-byte character.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/typed_text.h"

namespace orvane {
namespace {

// Integers too long for 64 bits are not refused but clamp to `INT64_MAX`, or to -`INT64_MAX` when
// negative (not to `INT64_MIN`). Hexadecimal, decimal points, inner blanks and doubled signs are
// refused.
TEST(TypedTextTest, WholeNumbersAsTyped) {
  constexpr int64_t kMax = INT64_MAX;
  struct Case {
    const char* legend;
    const char* typed;
    TypedNumber read;
    int64_t value;
  } cases[] = {
      {"plain", "42", TypedNumber::Number, 42},
      {"blanks around", " \t 42 ", TypedNumber::Number, 42},
      {"minus", "-7", TypedNumber::Number, -7},
      {"plus", "+7", TypedNumber::Number, 7},
      {"leading zeros", "007", TypedNumber::Number, 7},
      {"nothing", "", TypedNumber::Empty, 0},
      {"blanks only", "   ", TypedNumber::Empty, 0},
      {"a sign alone", "-", TypedNumber::NotANumber, 0},
      {"letters", "abc", TypedNumber::NotANumber, 0},
      {"trailing junk", "12x", TypedNumber::NotANumber, 0},
      {"a blank inside", "1 2", TypedNumber::NotANumber, 0},
      {"a decimal point", "1.5", TypedNumber::NotANumber, 0},
      {"two signs", "--1", TypedNumber::NotANumber, 0},
      {"hexadecimal", "0x10", TypedNumber::NotANumber, 0},
      {"too many digits", "123456789012345678901234", TypedNumber::Number, kMax},
      {"too many digits, negative", "-123456789012345678901234", TypedNumber::Number, -kMax},
      {"the largest", "9223372036854775807", TypedNumber::Number, kMax},
  };
  // The value is compared only when `Number` is expected, since the other results carry no value.
  for (const Case& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(ReadTypedInteger(c.typed, value), c.read) << c.legend;
    if (c.read == TypedNumber::Number) {
      EXPECT_EQ(value, c.value) << c.legend;
    }
  }
}

// Decimals are read as integers in units of the last place: "12" at 3 places is 12000. Reading
// digit by digit keeps "1.005" exact at 1005. A digit past the places rounds half away from zero:
// 0.0005 becomes 1, -0.0005 becomes -1, and 59.9995 carries to 60000. With 0 places, 7.5 becomes
// 8. An overlong number clamps to `INT64_MAX`.
TEST(TypedTextTest, DecimalNumbersInUnitsOfTheirPlaces) {
  constexpr int64_t kMax = INT64_MAX;
  struct Case {
    const char* legend;
    const char* typed;
    int places;
    TypedNumber read;
    int64_t scaled;
  } cases[] = {
      {"whole", "12", 3, TypedNumber::Number, 12000},
      {"thousandths exactly, where binary floating point loses one", "1.005", 3, TypedNumber::Number, 1005},
      {"fewer places typed", " 12.5 ", 3, TypedNumber::Number, 12500},
      {"a fourth place rounds up at 5", "0.0005", 3, TypedNumber::Number, 1},
      {"a fourth place rounds down below 5", "0.0004999", 3, TypedNumber::Number, 0},
      {"rounding carries", "59.9995", 3, TypedNumber::Number, 60000},
      {"negative rounds away from zero", "-0.0005", 3, TypedNumber::Number, -1},
      {"point first", ".5", 2, TypedNumber::Number, 50},
      {"point last", "5.", 2, TypedNumber::Number, 500},
      {"no places", "7.5", 0, TypedNumber::Number, 8},
      {"plus", "+8.75", 2, TypedNumber::Number, 875},
      {"nothing", " ", 3, TypedNumber::Empty, 0},
      {"a point alone", ".", 3, TypedNumber::NotANumber, 0},
      {"a sign alone", "-", 3, TypedNumber::NotANumber, 0},
      {"two points", "1.2.3", 3, TypedNumber::NotANumber, 0},
      {"decimal comma", "1,5", 3, TypedNumber::NotANumber, 0},
      {"exponent", "1e3", 3, TypedNumber::NotANumber, 0},
      {"trailing junk", "145.5MHz", 6, TypedNumber::NotANumber, 0},
      {"too many digits", "99999999999999999999.5", 6, TypedNumber::Number, kMax},
  };
  for (const Case& c : cases) {
    int64_t scaled = 0;
    EXPECT_EQ(ReadTypedDecimal(c.typed, c.places, scaled), c.read) << c.legend;
    if (c.read == TypedNumber::Number) {
      EXPECT_EQ(scaled, c.scaled) << c.legend;
    }
  }
}

// Unlike the decimal reader, the real reader takes an exponent. It refuses inf, nan, hexadecimal
// and values too large for a double such as 1e400.
TEST(TypedTextTest, RealNumbersAsTyped) {
  struct Case {
    const char* legend;
    const char* typed;
    TypedNumber read;
    double value;
  } cases[] = {
      {"whole", "42", TypedNumber::Number, 42.0},
      {"blanks and a sign", " -2.5 ", TypedNumber::Number, -2.5},
      {"plus", "+0.125", TypedNumber::Number, 0.125},
      {"a point first", ".5", TypedNumber::Number, 0.5},
      {"an exponent", "1e3", TypedNumber::Number, 1000.0},
      {"nothing", " ", TypedNumber::Empty, 0},
      {"letters", "abc", TypedNumber::NotANumber, 0},
      {"trailing junk", "1.5x", TypedNumber::NotANumber, 0},
      {"a decimal comma", "1,5", TypedNumber::NotANumber, 0},
      {"a sign and a blank", "- 1", TypedNumber::NotANumber, 0},
      {"two signs", "+-1", TypedNumber::NotANumber, 0},
      {"hexadecimal", "0x10", TypedNumber::NotANumber, 0},
      {"infinity", "inf", TypedNumber::NotANumber, 0},
      {"not a number", "-nan", TypedNumber::NotANumber, 0},
      {"beyond double precision", "1e400", TypedNumber::NotANumber, 0},
  };
  for (const Case& c : cases) {
    // The sentinel -99 shows that the value is written only when the result is `Number`.
    double value = -99.0;
    EXPECT_EQ(ReadTypedReal(c.typed, value), c.read) << c.legend;
    EXPECT_EQ(value, c.read == TypedNumber::Number ? c.value : -99.0) << c.legend;
  }
}

// `size` counts the terminator, so a 32-byte field holds at most 31 bytes. A two-byte character
// after 30 a's would need bytes 31 and 32, so it is dropped. Bytes with no lead byte before the
// cut are cut plainly. Sizes 1 and 0 give an empty text.
TEST(TypedTextTest, CutToAFieldWithoutSplittingACharacter) {
  struct Case {
    const char* legend;
    std::string text;
    std::size_t size;
    std::string cut;
  } cases[] = {
      {"fits", "Ch 1", 32, "Ch 1"},
      {"exactly 31 bytes", std::string(31, 'a'), 32, std::string(31, 'a')},
      {"32 bytes lose the last", std::string(32, 'a'), 32, std::string(31, 'a')},
      {"two-byte character across the end", std::string(30, 'a') + "\xC3\xA9", 32, std::string(30, 'a')},
      {"two-byte character just fits", std::string(29, 'a') + "\xC3\xA9" + "b", 32,
       std::string(29, 'a') + "\xC3\xA9"},
      {"three-byte character across the end", std::string(29, 'a') + "\xE2\x82\xAC", 32,
       std::string(29, 'a')},
      {"four-byte character across the end", std::string(28, 'a') + "\xF0\x9F\x93\x8D", 32,
       std::string(28, 'a')},
      {"single-byte code page: no lead byte before the cut", std::string(29, 'a') + "\xA9\xA9\xA9", 32,
       std::string(29, 'a') + "\xA9\xA9"},
      {"no room", "abc", 1, ""},
      {"no field", "abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutText(c.text, c.size), c.cut) << c.legend;
}

}  // namespace
}  // namespace orvane
