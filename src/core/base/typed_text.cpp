#include "base/typed_text.h"

#include <limits>

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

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

std::string CutText(std::string_view text, std::size_t size) {
  if (size == 0) return {};
  if (text.size() < size) return std::string(text);
  std::size_t end = size - 1;
  while (end > 0 && IsContinuationByte(text[end])) --end;
  return std::string(text.substr(0, end));
}

}  // namespace orvane
