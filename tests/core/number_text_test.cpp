// Numbers typed into dialogs: one number and nothing else.

#include <gtest/gtest.h>

#include <string>

#include "base/number_text.h"

namespace orvane {
namespace {

// Blanks and tabs around a single number are allowed, and only one sign, touching the digits.
// 9223372036854775808 is INT64_MAX + 1, so ParseInteger refuses it while ParseNumber takes it as a
// double. 1e400 overflows a double and is refused. Hex, a comma, inf and nan are refused by both
// parsers.
TEST(NumberText, AFieldHoldsOneNumberAndNothingElse) {
  struct Case {
    const char* text;
    bool integer;  // ParseInteger accepts it
    int64_t integerValue;
    bool number;  // ParseNumber accepts it
    double numberValue;
  } cases[] = {
      {"42", true, 42, true, 42.0},
      {" -7 ", true, -7, true, -7.0},
      {"+15", true, 15, true, 15.0},
      {"\t3", true, 3, true, 3.0},
      {"9223372036854775807", true, INT64_MAX, true, 9223372036854775807.0},
      {"9223372036854775808", false, 0, true, 9223372036854775808.0},
      {"1.5", false, 0, true, 1.5},
      {".5", false, 0, true, 0.5},
      {"-2.5e3", false, 0, true, -2500.0},
      {"1e400", false, 0, false, 0},
      {"", false, 0, false, 0},
      {"   ", false, 0, false, 0},
      {"abc", false, 0, false, 0},
      {"12abc", false, 0, false, 0},
      {"1 2", false, 0, false, 0},
      {"+-1", false, 0, false, 0},
      {"- 1", false, 0, false, 0},
      {"0x10", false, 0, false, 0},
      {"1,5", false, 0, false, 0},
      {"inf", false, 0, false, 0},
      {"-nan", false, 0, false, 0},
  };
  for (const Case& c : cases) {
    // -99 is a sentinel: a refused text must leave the output untouched.
    int64_t integer = -99;
    EXPECT_EQ(ParseInteger(c.text, integer), c.integer) << "'" << c.text << "'";
    EXPECT_EQ(integer, c.integer ? c.integerValue : -99)
        << "'" << c.text << "' leaves the value alone when refused";
    double number = -99.0;
    EXPECT_EQ(ParseNumber(c.text, number), c.number) << "'" << c.text << "'";
    EXPECT_EQ(number, c.number ? c.numberValue : -99.0) << "'" << c.text << "'";
  }
  int64_t integer = 0;
  // A null text is refused rather than read.
  EXPECT_FALSE(ParseInteger(nullptr, integer));
}

}  // namespace
}  // namespace orvane
