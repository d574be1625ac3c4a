#include "base/typed_text.h"

#include <limits>

namespace orvane {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

TypedNumber ReadTypedInteger(std::string_view text, int64_t& value) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  if (text.empty()) return TypedNumber::Empty;

  bool negative = false;
  if (text.front() == '-' || text.front() == '+') {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return TypedNumber::NotANumber;

  constexpr int64_t kLimit = std::numeric_limits<int64_t>::max();
  int64_t magnitude = 0;
  for (char c : text) {
    if (!IsDigit(c)) return TypedNumber::NotANumber;
    const int digit = c - '0';
    magnitude = magnitude > (kLimit - digit) / 10 ? kLimit : magnitude * 10 + digit;
  }
  value = negative ? -magnitude : magnitude;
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
