/*
 * Finds and reads the files of expected results: a path under the configured data folder, the item
 * lines of a file, and the text that follows a key word.
 */
#include "expected_file.h"

#include <fstream>

namespace orvane::test {

std::string SampleDataPath(const std::string& relative) {
  return std::string(ORVANE_TEST_DATA_DIR) + "/" + relative;
}

std::vector<std::string> ReadItemLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

std::string TextAfterWords(const std::string& line, int words) {
  std::size_t at = 0;
  for (int w = 0; w < words; ++w) {
    at = line.find(' ', at);
    // When the line has fewer spaces than words the answer is "": TextAfterWords("speed 12 km", 1)
    // finds the space at 5, moves past it and returns "12 km".
    if (at == std::string::npos) return "";
    ++at;
  }
  return line.substr(at);
}

std::string ItemValue(const std::vector<std::string>& lines, const std::string& key) {
  for (const std::string& line : lines) {
    if (line.rfind(key + " ", 0) == 0) return TextAfterWords(line, 1);
  }
  return "";
}

}  // namespace orvane::test
