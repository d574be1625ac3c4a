#pragma once
// Reading the small text files that say what a sample must give: one item a line, lines
// beginning with '#' are comments.

#include <string>
#include <vector>

namespace orvane::test {

// The folder of the sample files (tests/data).
std::string SampleDataPath(const std::string& relative);

// The lines of a text file without its comments and empty lines ({} when it is missing).
std::vector<std::string> ReadItemLines(const std::string& path);

// The text after the first `words` words of a line, each followed by one space ("" when
// there is none).
std::string TextAfterWords(const std::string& line, int words);

// The value of the first line "key value" ("" when there is none).
std::string ItemValue(const std::vector<std::string>& lines, const std::string& key);

}  // namespace orvane::test
