#include "files/text_file.h"

#include <sys/stat.h>

#include "base/clock.h"

namespace orvane {

TextFileBuilder& TextFileBuilder::Add(const char* text) {
  for (; *text; ++text) Char(*text);
  return *this;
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

bool FileExists(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

}  // namespace orvane
