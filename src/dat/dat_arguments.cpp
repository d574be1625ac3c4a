/*
 * Splits orvane-dat's words into a command, files, an output and an ordered option list, and
 * answers lookups on that list. Positional words fill the command first, then the files; options
 * are checked against two fixed tables.
 */
#include "dat/dat_arguments.h"

#include <algorithm>

namespace orvane::dat {
namespace {

constexpr const char* kValueOptions[] = {"--format", "--colour-channel", "--calibration", "--lat-long",
                                         "--sign",   "--reading",        "--separator",   "--output",
                                         "--to"};

// Options that stand alone; they are kept with an empty value.
constexpr const char* kFlagOptions[] = {"--strict", "--stats", "--json"};

bool TakesValue(const std::string& name) {
  return std::find(std::begin(kValueOptions), std::end(kValueOptions), name) != std::end(kValueOptions);
}

}  // namespace

bool IsFlagOption(const std::string& name) {
  return std::find(std::begin(kFlagOptions), std::end(kFlagOptions), name) != std::end(kFlagOptions);
}

std::string ParseDatArguments(const std::vector<std::string>& words, DatArguments& out) {
  bool optionsEnded = false;
  for (std::size_t k = 0; k < words.size(); ++k) {
    std::string word = words[k];
    // Empty words, a lone "-" and every word after "--" count as positional: in "info a.dat",
    // "info" is the command and "a.dat" a file.
    if (optionsEnded || word.empty() || word[0] != '-' || word == "-") {
      if (out.command.empty()) {
        out.command = word;
      } else {
        out.files.push_back(word);
      }
      continue;
    }
    if (word == "--") {
      optionsEnded = true;
      continue;
    }
    if (word == "-h" || word == "--help") {
      out.help = true;
      continue;
    }
    // Only a bare "-o" is renamed; "-o=OUT" reaches the '=' split as "-o" and is rejected.
    if (word == "-o") word = "--output";
    // Flags are matched before the '=' split, so "--strict=x" goes down the value path and is
    // refused as unknown.
    if (IsFlagOption(word)) {
      out.options.emplace_back(word, "");
      continue;
    }
    std::string value;
    const std::size_t equals = word.find('=');
    if (equals != std::string::npos) {
      value = word.substr(equals + 1);
      word = word.substr(0, equals);
      if (!TakesValue(word)) return "unknown option '" + word + "'";
    } else {
      if (!TakesValue(word)) return "unknown option '" + word + "'";
      // The next word is taken as the value whatever it is: "--format --json" gives --format the
      // value "--json".
      if (k + 1 == words.size()) return "option '" + word + "' needs a value";
      value = words[++k];
    }
    // A later --output overwrites an earlier one.
    if (word == "--output") {
      out.output = value;
    } else {
      out.options.emplace_back(word, value);
    }
  }
  return "";
}

std::string OptionValue(const DatArguments& arguments, const std::string& name, const std::string& fallback) {
  std::string value = fallback;
  for (const auto& [option, given] : arguments.options) {
    // No early exit: each later match overwrites, so the last value given wins.
    if (option == name) value = given;
  }
  return value;
}

bool HasOption(const DatArguments& arguments, const std::string& name) {
  // True for any entry of that name, even a value option given an empty value.
  return std::any_of(arguments.options.begin(), arguments.options.end(),
                     [&name](const auto& option) { return option.first == name; });
}

}  // namespace orvane::dat
