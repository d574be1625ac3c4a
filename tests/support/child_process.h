#pragma once
// A program the test starts and watches, as a user's shell would start it: its own
// process, the test's environment with a few variables changed.

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace orvane::test {

class ChildProcess {
 public:
  ChildProcess() = default;
  ~ChildProcess();  // a child still running is killed
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // Starts program (found on PATH when it has no slash) with the arguments; variables set
  // to "" are removed from its environment. Output goes to outputFile when one is given;
  // descriptor3, when given, is the child's descriptor 3.
  bool Start(const std::string& program, const std::vector<std::string>& arguments,
             const std::map<std::string, std::string>& environment = {}, const std::string& outputFile = "",
             int descriptor3 = -1);

  // Waits up to timeoutMs for the child to end; true when it has, with its wait status.
  bool WaitForExit(int timeoutMs, int* status = nullptr);
  void Signal(int signal) const;
  bool Running() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

// Runs body in a forked copy of this process and returns its exit status, body's value
// (0 to 255). An alarm ends the copy after `seconds`, and then the result is -1: a body that
// waits for ever fails the test instead of hanging it.
int RunInChild(const std::function<int()>& body, unsigned seconds = 20);

// True when a program of that name is on PATH.
bool ProgramOnPath(const std::string& name);

}  // namespace orvane::test
