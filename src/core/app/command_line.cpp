/*
 * Reads argv into a CommandLine, and makes the file name absolute by splitting it on '/' and
 * rebuilding it part by part.
 */
#include "app/command_line.h"

#include <cstring>
#include <vector>

namespace orvane {

std::string AbsoluteFileName(const std::string& name, const std::string& folder) {
  // Without a known folder (it was removed under the program) the name stays as given.
  if (name.empty() || (name[0] != '/' && folder.empty())) return name;
  const std::string whole = name[0] == '/' ? name : folder + "/" + name;
  std::string absolute;
  std::size_t start = 0;
  // The <= lets a final part without a trailing separator be read. "/a//./b/" becomes "/a/b".
  while (start <= whole.size()) {
    std::size_t end = whole.find('/', start);
    if (end == std::string::npos) end = whole.size();
    const std::string part = whole.substr(start, end - start);
    if (!part.empty() && part != ".") absolute += "/" + part;
    start = end + 1;
  }
  // A name of separators only, such as "/", leaves no parts and becomes the root.
  return absolute.empty() ? "/" : absolute;
}

CommandLine ReadCommandLine(int argc, const char* const* argv, const std::string& folder) {
  CommandLine line;
  std::vector<std::string> files;
  bool options = true;
  for (int i = 1; i < argc; ++i) {
    const char* word = argv[i];
    // After "--" every word is a file, even one starting with '-'.
    if (options && std::strcmp(word, "--") == 0) {
      options = false;
    } else if (options && (std::strcmp(word, "-h") == 0 || std::strcmp(word, "--help") == 0)) {
      line.action = CommandLineAction::Help;
      return line;
    } else if (options && word[0] == '-') {
      // Only the first unknown option is reported; reading goes on, so a later -h still asks for
      // help.
      if (line.fault.empty()) line.fault = std::string("unknown option '") + word + "'";
    } else {
      files.push_back(word);
    }
  }
  // An unknown option is reported in preference to too many files.
  if (line.fault.empty() && files.size() > 1) line.fault = "one data file at most";
  if (!line.fault.empty()) {
    line.action = CommandLineAction::Refuse;
    return line;
  }
  if (!files.empty()) line.file = AbsoluteFileName(files[0], folder);
  return line;
}

}  // namespace orvane
