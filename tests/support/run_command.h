#pragma once
// Runs another program to the end and keeps what it wrote: the readers the exports are
// checked with, and the command-line tool as a user runs it.

#include <string>
#include <vector>

namespace orvane::test {

struct CommandResult {
  int status = -1;  // the exit status; -1 when it did not start or ended by a signal
  std::string out;  // standard output
  std::string err;  // standard error
};

// argv[0] is looked up on the PATH when it holds no "/".
CommandResult RunCommand(const std::vector<std::string>& argv);

}  // namespace orvane::test
