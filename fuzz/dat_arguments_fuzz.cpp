// orvane-dat's command line from any bytes, the words split at NUL bytes as argv splits
// them. A line parsed holds only known options, and written again in a plain form (options
// first, then "--", the command and the files) parses the same. A line that names no command
// that runs (a fault, help, no or an unknown command) is answered with the usage status or
// help, without touching a file; lines of a command that would run are only parsed.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dat/dat_arguments.h"
#include "dat/dat_commands.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::dat;
using namespace orvane::fuzz;

namespace {

constexpr const char* kCommands[] = {"info", "export", "upgrade", "check", "salvage", "push", "merge"};
constexpr const char* kValueOptions[] = {"--format", "--colour-channel", "--calibration", "--lat-long",
                                         "--sign",   "--reading",        "--separator",   "--to"};
constexpr const char* kFlagOptions[] = {"--strict", "--stats", "--json"};

bool OneOf(const std::string& word, const auto& list) {
  for (const char* known : list) {
    if (word == known) return true;
  }
  return false;
}

bool Same(const DatArguments& a, const DatArguments& b) {
  return a.command == b.command && a.files == b.files && a.output == b.output && a.options == b.options &&
         a.help == b.help;
}

// The plain form of a parsed line.
std::vector<std::string> Plain(const DatArguments& a) {
  std::vector<std::string> words;
  for (const auto& [name, value] : a.options)
    words.push_back(OneOf(name, kFlagOptions) ? name : name + "=" + value);
  if (!a.output.empty()) words.push_back("--output=" + a.output);
  if (a.help) words.push_back("--help");
  words.push_back("--");
  if (!a.command.empty()) words.push_back(a.command);
  words.insert(words.end(), a.files.begin(), a.files.end());
  return words;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  Scratch();
  static std::FILE* sink = std::fopen("/dev/null", "w");
  std::vector<std::string> words(1);
  for (std::size_t k = 0; k < size; ++k) {
    if (data[k] == 0) {
      words.emplace_back();
    } else {
      words.back() += static_cast<char>(data[k]);
    }
  }
  if (size == 0) words.clear();

  DatArguments parsed;
  const std::string fault = ParseDatArguments(words, parsed);
  const bool runs = fault.empty() && !parsed.help && OneOf(parsed.command, kCommands);
  if (!runs) {
    const int status = RunDat(words, sink, sink);
    Check(status == kStatusOk || status == kStatusUsage,
          "a line that runs nothing answered with a file failure");
    if (!fault.empty())
      Check(status == kStatusUsage, "a line that does not parse was not answered with usage");
    if (fault.empty() && parsed.help && OneOf(parsed.command, kCommands)) {
      Check(status == kStatusOk, "a command's help was not answered with success");
    }
    if (fault.empty() && !parsed.command.empty() && parsed.command != "help" &&
        !OneOf(parsed.command, kCommands)) {
      Check(status == kStatusUsage, "an unknown command was not answered with usage");
    }
  }
  if (!fault.empty()) return 0;

  for (const auto& [name, value] : parsed.options) {
    Check(OneOf(name, kValueOptions) || (OneOf(name, kFlagOptions) && value.empty()),
          "a parsed option that is none of orvane-dat's");
  }
  Check(parsed.files.empty() || !parsed.command.empty(), "files without a command");
  DatArguments again;
  Check(ParseDatArguments(Plain(parsed), again).empty() && Same(parsed, again),
        "a parsed line written plainly parses differently");
  return 0;
}
