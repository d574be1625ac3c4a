/*
 * Reads whole and fixed-point decimal numbers from field text without floating point. The
 * magnitude is clamped at the largest int64 instead of overflowing, and the sign is applied last.
 */
#include "base/number_field.h"

#include <limits>

namespace orvane {
namespace {

constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Takes a leading sign off; true when it was '-'.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (text.front() != '-' && text.front() != '+')) return false;
  const bool negative = text.front() == '-';
  text.remove_prefix(1);
  return negative;
}

int64_t AddDigit(int64_t magnitude, int digit) {
  // Saturates: once another digit would pass the maximum, the magnitude stays at the maximum, so
  // later digits cannot wrap it.
  return magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
}

}  // namespace

FieldNumber ReadWholeNumber(std::string_view text, int64_t& value) {
  text = Trimmed(text);
  if (text.empty()) return FieldNumber::Empty;
  const bool negative = TakeSign(text);
  // A lone sign is not a number.
  if (text.empty()) return FieldNumber::NotANumber;
  int64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return FieldNumber::NotANumber;
    magnitude = AddDigit(magnitude, c - '0');
  }
  value = negative ? -magnitude : magnitude;
  return FieldNumber::Number;
}

FieldNumber ReadDecimalNumber(std::string_view text, int places, int64_t& scaled) {
  text = Trimmed(text);
  if (text.empty()) return FieldNumber::Empty;
  const bool negative = TakeSign(text);
  int64_t magnitude = 0;
  int digits = 0;
  int fraction = -1;  // digits taken after the point; -1 before it
  bool roundUp = false;
  for (char c : text) {
    if (c == '.' && fraction < 0) {
      fraction = 0;
      continue;
    }
    if (!IsDigit(c)) return FieldNumber::NotANumber;
    ++digits;
    // Digits past the places still count as digits but add nothing to the value; "2.346" with 2
    // places keeps 234, sees the 6 and rounds up to 235.
    if (fraction >= places) {
      // Only the first digit past the places decides the rounding.
      if (fraction == places) roundUp = c >= '5';
      ++fraction;
      continue;
    }
    magnitude = AddDigit(magnitude, c - '0');
    if (fraction >= 0) ++fraction;
  }
  // "." and "-." hold no digit and are refused, while "5." and ".5" are numbers.
  if (digits == 0) return FieldNumber::NotANumber;
  // Pads the missing places with zeros: "1.5" with 3 places reads as 15, then becomes 1500.
  for (int missing = fraction < 0 ? places : places - fraction; missing > 0; --missing)
    magnitude = AddDigit(magnitude, 0);
  // Rounding is applied to the magnitude before the sign, so halves go away from zero: "-0.5" with
  // 0 places gives -1.
  if (roundUp && magnitude < kLimit) ++magnitude;
  scaled = negative ? -magnitude : magnitude;
  return FieldNumber::Number;
}

}  // namespace orvane
