#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/typed_text.h"

namespace orvane {
namespace {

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
  for (const Case& c : cases) {
    int64_t value = 0;
    EXPECT_EQ(ReadTypedInteger(c.typed, value), c.read) << c.legend;
    if (c.read == TypedNumber::Number) {
      EXPECT_EQ(value, c.value) << c.legend;
    }
  }
}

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
      {"no room", "abc", 1, ""},
      {"no field", "abc", 0, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(CutText(c.text, c.size), c.cut) << c.legend;
}

}  // namespace
}  // namespace orvane
