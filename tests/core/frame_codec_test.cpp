#include "controller/frame_codec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace orvane {
namespace {

TEST(FrameCodec, ChecksumIsCrc8Maxim) {
  struct Row {
    const char* body;
    uint8_t crc;
  };
  const Row rows[] = {
      {"OP 1", 0x20},       // output on
      {"OP 0", 0x7E},       // output off
      {"KA", 0xA0},         // keep-alive
      {"NA", 0x5F},         // not accepted
      {"abc", 0x42},        //
      {"123456789", 0xA1},  // the published check value of CRC-8/MAXIM
      {"", 0x00},           // nothing to check: the initial value
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FrameChecksum(row.body, std::strlen(row.body)), row.crc) << row.body;
  }
}

TEST(FrameCodec, ParseHexReadsLeadingDigits) {
  struct Row {
    const char* text;
    uint32_t value;
  };
  const Row rows[] = {
      {"A0", 0xA0},               // upper case
      {"a0", 0xA0},               // lower case
      {"7e", 0x7E},               //
      {"1G", 0x1},                // a non-digit ends the scan
      {" 5", 0x0},                // even the first character
      {"", 0x0},                  //
      {"12345678", 0x12345678},   // eight digits fill 32 bits
      {"123456789", 0x23456789},  // a ninth shifts the first out
  };
  for (const Row& row : rows) EXPECT_EQ(ParseHex(row.text), row.value) << row.text;
}

TEST(FrameCodec, FormatFrameBuildsWholeFramesOnly) {
  struct Row {
    std::string body;
    std::string frame;  // empty: refused
  };
  const Row rows[] = {
      {"OP 1", "#OP 1:20\r"},  // nine bytes, upper-case digits
      {"KA", "#KA:A0\r"},      //
      {"A#B", "#A B:A1\r"},    // "#" goes out as a space, checksum covers it
      {"A\rB", "#A B:A1\r"},   // so does CR
      {"", ""},                // nothing to send
      {std::string(122, 'x'), "#" + std::string(122, 'x') + ":48\r"},  // the longest body
      {std::string(123, 'x'), ""},                                     // one too long: refused, not cut short
  };
  for (const Row& row : rows) {
    char out[kFrameBufferSize];
    const std::size_t length = FormatFrame(row.body.c_str(), out);
    EXPECT_EQ(std::string(out, length), row.frame) << row.body.size() << " characters";
  }
}

TEST(FrameCodec, FrameBodyLengthAcceptsValidFramesOnly) {
  struct Row {
    const char* line;  // without its CR
    int bodyLength;    // -1: invalid
  };
  const Row rows[] = {
      {"#KA:A0", 2},      // keep-alive
      {"#KA:a0", 2},      // lower-case digits
      {"#ST two:00", 6},  // a checksum of 0
      {"#:00", 0},        // an empty body is still a frame
      {"#KA:A1", -1},     // wrong checksum
      {"KA:A0", -1},      // no "#"
      {"\n#KA:A0", -1},   // LF first
      {"#KA", -1},        // too short
      {"#KA;A0", -1},     // no ":"
      {"#KA:A0 ", -1},    // ":" not third from last
      {"#ST GK:A ", -1},  // "A " would read as 0x0A, the checksum of "ST GK"
      {"#ST GK:0A", 5},   // the same frame written properly
      {"", -1},           // empty line
  };
  for (const Row& row : rows) {
    EXPECT_EQ(FrameBodyLength(row.line, std::strlen(row.line)), row.bodyLength) << row.line;
  }
}

}  // namespace
}  // namespace orvane
