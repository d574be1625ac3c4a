/*
 * Assembles text in memory, turning each LF into CR LF: Add splits at every newline, Char puts a
 * CR before a newline, and LocalTimeLine formats seconds as local time.
 */
#include "files/text_file.h"

#include <cstring>

#include "base/clock.h"

namespace orvane {

TextFileBuilder& TextFileBuilder::Add(const char* text) {
  for (;;) {
    const char* end = std::strchr(text, '\n');
    if (!end) {
      text_.append(text);
      return *this;
    }
    text_.append(text, end).append("\r\n");
    text = end + 1;
  }
}

TextFileBuilder& TextFileBuilder::Char(char c) {
  if (c == '\n') text_.push_back('\r');
  text_.push_back(c);
  return *this;
}

std::string LocalTimeLine(uint32_t seconds) {
  char time[kLocalTimeTextSize];
  LocalTimeText(seconds, time);
  return time;
}

}  // namespace orvane
