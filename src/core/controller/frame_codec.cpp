/*
 * Builds and checks controller frames around an 8-bit CRC. FormatFrame cleans a body and wraps it
 * with its checksum. FrameBodyLength checks a received line by recomputing FrameChecksum over the
 * body and comparing it with the two trailing digits, which ParseHex reads.
 */
#include "controller/frame_codec.h"

#include <cstdio>
#include <cstring>

namespace orvane {
namespace {

constexpr uint8_t kCrcPolynomial = 0x8C;  // x^8 + x^5 + x^4 + 1, least significant bit first

// Returns -1 for any character that is not a hex digit; callers treat that as the end of the
// digits or as a refusal.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

uint8_t FrameChecksum(const char* bytes, std::size_t count) {
  uint8_t crc = 0;
  for (std::size_t i = 0; i < count; ++i) {
    uint8_t byte = static_cast<uint8_t>(bytes[i]);
    for (int bit = 0; bit < 8; ++bit) {
      // In this reflected CRC, the low bit of crc XOR byte decides whether the polynomial is
      // folded in after both values shift right.
      const bool mix = ((crc ^ byte) & 1) != 0;
      crc >>= 1;
      byte >>= 1;
      if (mix) crc ^= kCrcPolynomial;
    }
  }
  return crc;
}

uint32_t ParseHex(const char* text) {
  uint32_t value = 0;
  for (; *text; ++text) {
    const int digit = HexDigit(*text);
    // Empty text, or text starting with a non-hex character, yields 0.
    if (digit < 0) break;
    value = (value << 4) + static_cast<uint32_t>(digit);
  }
  return value;
}

std::size_t FormatFrame(const char* body, char* out) {
  const std::size_t length = std::strlen(body);
  if (length == 0 || length > static_cast<std::size_t>(kMaxBodyLength)) return 0;
  // "#" and CR would end the frame early at the controller.
  char clean[kMaxBodyLength + 1];
  for (std::size_t i = 0; i < length; ++i) clean[i] = (body[i] == '#' || body[i] == '\r') ? ' ' : body[i];
  clean[length] = '\0';
  // The longest body fits exactly: "#", 122 characters, ":", two digits and CR make 127
  // characters, plus the NUL, in 128 bytes.
  const int written = std::snprintf(out, kFrameBufferSize, "#%s:%02X\r", clean, FrameChecksum(clean, length));
  return static_cast<std::size_t>(written);
}

int FrameBodyLength(const char* line, std::size_t length) {
  if (length < 4 || line[0] != '#' || line[length - 3] != ':') return -1;
  // Both digits must be hexadecimal: a trailer such as "A " would otherwise read as 0x0A.
  const char digits[3] = {line[length - 2], line[length - 1], '\0'};
  if (HexDigit(digits[0]) < 0 || HexDigit(digits[1]) < 0) return -1;
  // The length minus "#", ":" and the two digits; the caller has already removed the CR. For
  // example, "#KA:" plus two digits is 6 characters, giving a body of 2.
  const std::size_t bodyLength = length - 4;
  if (FrameChecksum(line + 1, bodyLength) != static_cast<uint8_t>(ParseHex(digits))) return -1;
  return static_cast<int>(bodyLength);
}

}  // namespace orvane
