#pragma once
// Controller frames: "#", body, ":", two hexadecimal checksum digits, CR.
// The checksum is CRC-8/MAXIM (reflected polynomial 0x8C, initial value 0) over the body.

#include <cstddef>
#include <cstdint>

namespace orvane {

constexpr int kFrameBufferSize = 128;  // a sent frame; so a body has at most 122 characters
constexpr int kMaxBodyLength = kFrameBufferSize - 6;

uint8_t FrameChecksum(const char* bytes, std::size_t count);

// Value of the leading hexadecimal digits (either case); any other character ends the scan.
uint32_t ParseHex(const char* text);

// Formats "#%s:%02X\r" into out (kFrameBufferSize bytes), with every "#" and CR of the
// body replaced by a space first. Returns the frame length, or 0 when the body is empty
// or longer than kMaxBodyLength (such a body is never sent cut short).
std::size_t FormatFrame(const char* body, char* out);

// The body of a received line (without its CR) when it is a valid frame: at least four
// characters, "#" first, ":" third from last, two hexadecimal digits (either case) last and
// a matching checksum. Returns the body length, or -1 when the line is not a valid frame.
int FrameBodyLength(const char* line, std::size_t length);

}  // namespace orvane
