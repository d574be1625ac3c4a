#include "base/typed_text.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool IsLeadByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0xC0; }

constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();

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

// A digit more, held at the largest value rather than overflowing.
int64_t AddDigit(int64_t magnitude, int digit) {
  return magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
}

}  // namespace

TypedNumber ReadTypedInteger(std::string_view text, int64_t& value) {
  text = Trimmed(text);
  if (text.empty()) return TypedNumber::Empty;
  const bool negative = TakeSign(text);
  if (text.empty()) return TypedNumber::NotANumber;

  int64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return TypedNumber::NotANumber;
    magnitude = AddDigit(magnitude, c - '0');
  }
  value = negative ? -magnitude : magnitude;
  return TypedNumber::Number;
}

TypedNumber ReadTypedDecimal(std::string_view text, int places, int64_t& scaled) {
  text = Trimmed(text);
  if (text.empty()) return TypedNumber::Empty;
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
    if (!IsDigit(c)) return TypedNumber::NotANumber;
    ++digits;
    if (fraction >= places) {
      // Only the first digit past the places decides the rounding.
      if (fraction == places) roundUp = c >= '5';
      ++fraction;
      continue;
    }
    magnitude = AddDigit(magnitude, c - '0');
    if (fraction >= 0) ++fraction;
  }
  if (digits == 0) return TypedNumber::NotANumber;
  for (int missing = fraction < 0 ? places : places - fraction; missing > 0; --missing)
    magnitude = AddDigit(magnitude, 0);
  if (roundUp && magnitude < kLimit) ++magnitude;
  scaled = negative ? -magnitude : magnitude;
  return TypedNumber::Number;
}

TypedNumber ReadTypedReal(std::string_view text, double& value) {
  text = Trimmed(text);
  if (text.empty()) return TypedNumber::Empty;
  const bool negative = TakeSign(text);
  // std::from_chars also reads "inf" and "nan"; a number starts with a digit or a point.
  if (text.empty() || !(IsDigit(text.front()) || text.front() == '.')) return TypedNumber::NotANumber;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(parsed)) {
    return TypedNumber::NotANumber;
  }
  value = negative ? -parsed : parsed;
  return TypedNumber::Number;
}

std::string CutText(std::string_view text, std::size_t size) {
  if (size == 0) return {};
  if (text.size() < size) return std::string(text);
  // text[max] is the first byte left out. When it continues a character, that character's
  // first bytes go too: at most three, back to its lead byte.
  const std::size_t max = size - 1;
  std::size_t start = max;
  while (start > 0 && max - start < 3 && IsContinuationByte(text[start])) --start;
  const std::size_t end = start < max && IsLeadByte(text[start]) ? start : max;
  return std::string(text.substr(0, end));
}

}  // namespace orvane
