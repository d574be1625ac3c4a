// The program's command line: one data file at most, taken in the current folder; help;
// anything else refused.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace orvane {
namespace {

// Relative names are joined to the given folder, with "." parts and doubled slashes dropped and
// ".." kept as written. "--" ends the options, so a following word that starts with "-" is a file
// name. An empty word names no file. Help wins wherever it appears. Any other word starting with
// "-", including a lone "-", is refused with that word in the fault.
TEST(CommandLineTest, NamesOneFileAsAnAbsolutePath) {
  struct Case {
    std::vector<const char*> words;  // after the program's name
    CommandLineAction action;
    std::string file;
    std::string fault;
  } cases[] = {
      {{}, CommandLineAction::Run, "", ""},
      {{"RUN1.DAT"}, CommandLineAction::Run, "/home/ann/surveys/RUN1.DAT", ""},
      {{"./day 2//RUN1.DAT"}, CommandLineAction::Run, "/home/ann/surveys/day 2/RUN1.DAT", ""},
      {{"../RUN1.DAT"}, CommandLineAction::Run, "/home/ann/surveys/../RUN1.DAT", ""},
      {{"/media/usb/RUN1.DAT"}, CommandLineAction::Run, "/media/usb/RUN1.DAT", ""},
      {{"--", "-odd.DAT"}, CommandLineAction::Run, "/home/ann/surveys/-odd.DAT", ""},
      {{"--", "--help"}, CommandLineAction::Run, "/home/ann/surveys/--help", ""},
      {{""}, CommandLineAction::Run, "", ""},
      {{"--help"}, CommandLineAction::Help, "", ""},
      {{"-h"}, CommandLineAction::Help, "", ""},
      {{"RUN1.DAT", "--help"}, CommandLineAction::Help, "", ""},
      {{"-x"}, CommandLineAction::Refuse, "", "unknown option '-x'"},
      {{"--open", "RUN1.DAT"}, CommandLineAction::Refuse, "", "unknown option '--open'"},
      {{"-platform", "offscreen"}, CommandLineAction::Refuse, "", "unknown option '-platform'"},
      {{"-"}, CommandLineAction::Refuse, "", "unknown option '-'"},
      {{"RUN1.DAT", "RUN2.DAT"}, CommandLineAction::Refuse, "", "one data file at most"},
  };
  for (const Case& c : cases) {
    // argv[0] holds the program's name, so ReadCommandLine gets arguments shaped like main's.
    std::vector<const char*> argv{"orvane"};
    argv.insert(argv.end(), c.words.begin(), c.words.end());
    std::string legend;
    for (const char* word : argv) legend += std::string(word) + " ";
    // Labels every failure in this iteration with the whole command line.
    SCOPED_TRACE(legend);
    const CommandLine line = ReadCommandLine(static_cast<int>(argv.size()), argv.data(), "/home/ann/surveys");
    EXPECT_EQ(line.action, c.action);
    EXPECT_EQ(line.file, c.file);
    EXPECT_EQ(line.fault, c.fault);
  }
}

TEST(CommandLineTest, AbsoluteFileName) {
  EXPECT_EQ(AbsoluteFileName("a.DAT", "/"), "/a.DAT");
  // An absolute name ignores the folder but is still normalised.
  EXPECT_EQ(AbsoluteFileName("//srv//x/./a.DAT", "/home"), "/srv/x/a.DAT");
  EXPECT_EQ(AbsoluteFileName("a.DAT", ""), "a.DAT") << "no folder known: the name as given";
}

}  // namespace
}  // namespace orvane
