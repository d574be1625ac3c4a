#pragma once
// The text files the program writes for people and other programs (the listing text file,
// the calibration report): built whole in memory with CR LF line ends, as every earlier
// version wrote them, then put on the disk in one replace, so a failed write never leaves
// half a file under the chosen name.

#include <cstdint>
#include <string>

namespace orvane {

class TextFileBuilder {
 public:
  explicit TextFileBuilder(std::size_t expectedSize = 0) { text_.reserve(expectedSize); }

  // Each "\n" of the text becomes a CR LF line end.
  TextFileBuilder& Add(const char* text);
  TextFileBuilder& Add(const std::string& text) { return Add(text.c_str()); }
  TextFileBuilder& Char(char c);
  TextFileBuilder& LineEnd() { return Add("\n"); }
  // A line that holds no line break, and its line end.
  TextFileBuilder& Line(const std::string& line) {
    text_.append(line).append("\r\n");
    return *this;
  }

  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

// The local time text ("Thu Jan  1 00:00:00 1970" and its line end) of the seconds.
std::string LocalTimeLine(uint32_t seconds);

}  // namespace orvane
