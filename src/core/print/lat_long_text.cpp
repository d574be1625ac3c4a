/*
 * Turns typed positions into milliseconds of arc. The text is split on spaces and tabs into at
 * most four words, and an optional last word starting with N, E, S or W sets the sign. Each of up
 * to three numbers is scaled by its part's factor, truncated and summed.
 */
#include "print/lat_long_text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvane {
namespace {

constexpr int kMaxWords = 4;
constexpr double kPartScale[3] = {3'600'000.0, 60'000.0, 1'000.0};
// Far beyond any position, yet far within 64 bits: a larger part is no position.
constexpr double kLargestPart = 1e15;

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A decimal number and nothing else; a sign only where allowed.
bool ReadNumber(const std::string& word, bool signAllowed, double& value) {
  if (word.empty()) return false;
  if (!signAllowed && (word[0] == '-' || word[0] == '+')) return false;
  for (char c : word) {
    // Only digits, points and signs pass, so strtod never takes hex, exponents, inf or nan.
    if (!std::isdigit(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '+') return false;
  }
  char* end = nullptr;
  value = std::strtod(word.c_str(), &end);
  // The whole word must be consumed: "1-2" fails.
  return end == word.c_str() + word.size() && std::isfinite(value);
}

}  // namespace

bool ParseLatLongText(std::string_view text, int64_t& milliseconds) {
  std::string words[kMaxWords];
  int count = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (IsBlank(text[at])) {
      ++at;
      continue;
    }
    if (count == kMaxWords) return false;
    const std::size_t start = at;
    while (at < text.size() && !IsBlank(text[at])) ++at;
    words[count++] = std::string(text.substr(start, at - start));
  }
  if (count == 0) return false;

  // Only the first letter counts, so "South" reads as S.
  const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(words[count - 1][0])));
  const bool lettered = letter == 'N' || letter == 'E' || letter == 'S' || letter == 'W';
  const int numbers = lettered ? count - 1 : count;
  if (numbers < 1 || numbers > 3) return false;

  bool negative = lettered && (letter == 'S' || letter == 'W');
  int64_t sum = 0;
  for (int k = 0; k < numbers; ++k) {
    double value;
    if (!ReadNumber(words[k], !lettered && k == 0, value)) return false;
    if (k == 0 && words[0][0] == '-') negative = true;  // "-0 7 39" too
    // "33 52 7.68 S" gives 118,800,000 + 3,120,000 + 7,680 = 121,927,680, negated at the end.
    const double part = std::trunc(std::fabs(value) * kPartScale[k]);
    // The bound keeps the cast and the sum of three parts within 64 bits.
    if (part > kLargestPart) return false;
    sum += static_cast<int64_t>(part);
  }
  milliseconds = negative ? -sum : sum;
  return true;
}

}  // namespace orvane
