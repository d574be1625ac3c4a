/*
 * Reads received bytes in three stages. Feed cuts each chunk into CR-ended lines, holding any
 * unfinished tail in pending_ across calls. Line keeps only lines shaped and checksummed as
 * frames. Body parses the arguments of RA and RP bodies into values_, which keeps earlier values
 * for anything a frame leaves out.
 */
#include "controller_reader.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <limits>

namespace orvane::fuzz {
namespace {

constexpr std::size_t kLongestLine = 1023;

// Checks bits from the low end: each set low bit shifts and XORs in 0x8C. Starts at 0 with no
// final XOR.
uint8_t Crc8Maxim(const std::string& bytes) {
  uint8_t crc = 0;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) ? (crc >> 1) ^ 0x8C : crc >> 1;
  }
  return crc;
}

int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Up to `most` numbers within low..high from text into values; how many were read.
int Numbers(const char* text, int64_t low, int64_t high, int64_t* values, int most) {
  // Each magnitude is clamped at 2^40, so a long digit run cannot overflow int64. The clamped
  // value is out of every 32-bit range and ends the list there.
  int read = 0;
  for (; read < most; ++read) {
    while (*text != '\0' && std::strchr(" \t\n\v\f\r", *text)) ++text;
    const bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    if (*text < '0' || *text > '9') break;
    int64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text)
      magnitude = std::min<int64_t>(magnitude * 10 + (*text - '0'), int64_t{1} << 40);
    const int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high) break;
    values[read] = value;
  }
  return read;
}

}  // namespace

void ControllerReader::Feed(const uint8_t* bytes, std::size_t count) {
  // Only bytes before the first NUL count. The rest of the chunk is ignored.
  const std::size_t text = std::find(bytes, bytes + count, 0) - bytes;
  for (std::size_t at = 0; at < text; at += kLongestLine) {
    const std::size_t slice = std::min(text - at, kLongestLine);
    // For example, 1000 pending characters plus a 30-character slice exceed 1023, so the partial
    // line is dropped before the slice is added.
    if (pending_.size() + slice > kLongestLine) pending_.clear();
    pending_.append(reinterpret_cast<const char*>(bytes + at), slice);
    for (std::size_t cr = pending_.find('\r'); cr != std::string::npos; cr = pending_.find('\r')) {
      const std::string line = pending_.substr(0, cr);
      pending_.erase(0, cr + 1);
      Line(line);
    }
  }
}

void ControllerReader::Line(const std::string& line) {
  const std::size_t n = line.size();
  // Four characters is the shortest frame: "#", ":" and two digits around an empty body.
  if (n < 4 || line[0] != '#' || line[n - 3] != ':') return;
  const int high = Hex(line[n - 2]), low = Hex(line[n - 1]);
  const std::string body = line.substr(1, n - 4);
  if (high < 0 || low < 0 || Crc8Maxim(body) != high * 16 + low) return;
  Body(body);
}

void ControllerReader::Body(const std::string& body) {
  if (body.size() < 2) return;
  const char first = static_cast<char>(std::toupper(static_cast<unsigned char>(body[0])));
  const char second = static_cast<char>(std::toupper(static_cast<unsigned char>(body[1])));
  // Skips the two letters and one separator character. A two-character body points at its
  // terminating NUL, so no numbers are read.
  const char* arguments = body.c_str() + std::min<std::size_t>(body.size(), 3);
  int64_t value[5];
  if (first == 'R' && second == 'A') {
    const int read = Numbers(arguments, 0, std::numeric_limits<uint32_t>::max(), value, 5);
    // A fifth number sets the input only when all four readings before it were read.
    for (int c = 0; c < std::min(read, 4); ++c) values_.reading[c] = static_cast<uint8_t>(value[c] & 0xFF);
    if (read == 5) values_.inputNumber = static_cast<uint8_t>(value[4] & 0xFF);
  } else if (first == 'R' && second == 'P') {
    const int read = Numbers(arguments, std::numeric_limits<int32_t>::min(),
                             std::numeric_limits<int32_t>::max(), value, 2);
    if (read >= 1) values_.latitude = static_cast<int32_t>(value[0]);
    if (read >= 2) values_.longitude = static_cast<int32_t>(value[1]);
  }
}

}  // namespace orvane::fuzz
