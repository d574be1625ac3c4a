#pragma once
// The program's command line: at most one data file, as a file manager passes it, and
// --help. Read before the window system starts, so --help and a wrong command line need
// no display.

#include <string>

namespace orvane {

enum class CommandLineAction {
  Run,     // start, with the file when one is named
  Help,    // print the help on standard output and end with status 0
  Refuse,  // print the fault and the usage line on standard error and end with status 2
};

constexpr int kExitCommandLine = 2;

struct CommandLine {
  CommandLineAction action = CommandLineAction::Run;
  std::string file;   // absolute; empty when none is named
  std::string fault;  // what is wrong, without the program's name
};

// argv[0] is the program; -h or --help anywhere asks for the help; "--" ends the options,
// so a file whose name begins with "-" can be named after it. A relative name is taken
// in folder, the current folder at start.
CommandLine ReadCommandLine(int argc, const char* const* argv, const std::string& folder);

// The name as an absolute path: a relative one is taken in folder; "." parts and doubled
// separators go. ".." stays, since it means the parent of what a symbolic link points to.
std::string AbsoluteFileName(const std::string& name, const std::string& folder);

}  // namespace orvane
