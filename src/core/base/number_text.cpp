#include "base/number_text.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>

namespace orvane {
namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

// The number's characters without the spaces around it and without a leading "+",
// which std::from_chars does not take; false when nothing is left.
bool Trim(const char* text, const char*& first, const char*& last) {
  if (!text) return false;
  first = text;
  last = text + std::strlen(text);
  while (first < last && IsSpace(*first)) ++first;
  while (last > first && IsSpace(last[-1])) --last;
  if (first < last && *first == '+') {
    ++first;
    if (first < last && *first == '-') return false;
  }
  return first < last;
}

}  // namespace

bool ParseInteger(const char* text, int64_t& value) {
  const char* first;
  const char* last;
  if (!Trim(text, first, last)) return false;
  int64_t parsed = 0;
  const auto [end, error] = std::from_chars(first, last, parsed, 10);
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

bool ParseNumber(const char* text, double& value) {
  const char* first;
  const char* last;
  if (!Trim(text, first, last)) return false;
  // from_chars also reads "inf" and "nan"; a number here starts with a digit or a point.
  const char* digits = *first == '-' ? first + 1 : first;
  if (digits == last || !(std::isdigit(static_cast<unsigned char>(*digits)) || *digits == '.')) return false;
  double parsed = 0.0;
  const auto [end, error] = std::from_chars(first, last, parsed, std::chars_format::general);
  if (error != std::errc() || end != last || !std::isfinite(parsed)) return false;
  value = parsed;
  return true;
}

}  // namespace orvane
