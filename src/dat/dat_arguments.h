#pragma once
// The command line of orvane-dat: a command, its options and its files.

#include <string>
#include <vector>

namespace orvane::dat {

struct DatArguments {
  std::string command;  // the first word
  std::vector<std::string> files;
  std::string output;                                        // -o OUT, --output OUT or --output=OUT
  std::vector<std::pair<std::string, std::string>> options;  // "--format" and its value, in order
  bool help = false;                                         // -h or --help anywhere
};

// Options that take a value: "--name VALUE" or "--name=VALUE"; "--strict", "--stats" and
// "--json" take none and are kept with an empty value. "--" ends the options.
// Returns "" on success, else what is wrong, for the usage message.
std::string ParseDatArguments(const std::vector<std::string>& words, DatArguments& out);

// An option that stands alone, without a value.
bool IsFlagOption(const std::string& name);

// The value of the option (the last one given wins); fallback when absent.
std::string OptionValue(const DatArguments& arguments, const std::string& name, const std::string& fallback);

bool HasOption(const DatArguments& arguments, const std::string& name);

}  // namespace orvane::dat
