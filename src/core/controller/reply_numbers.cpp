#include "controller/reply_numbers.h"

#include <charconv>
#include <cstring>

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One number at text; text moves past it. False when there is none or it lies outside
// low..high, also when it is too long for any integer.
bool ReadNumber(const char*& text, int64_t low, int64_t high, int64_t& value) {
  while (IsBlank(*text)) ++text;
  const char* digits = *text == '+' ? text + 1 : text;  // from_chars takes '-' but not '+'
  if (!IsDigit(*digits) && !(*digits == '-' && digits == text && IsDigit(digits[1]))) return false;
  const char* end = digits + std::strlen(digits);
  const auto [after, error] = std::from_chars(digits, end, value);
  if (error != std::errc() || value < low || value > high) return false;
  text = after;
  return true;
}

}  // namespace

int ReadReplyNumbers(const char* text, int64_t low, int64_t high, int64_t* values, int count) {
  int read = 0;
  while (read < count && ReadNumber(text, low, high, values[read])) ++read;
  return read;
}

}  // namespace orvane
