/*
 * Starts and watches external programs and forked copies of the test. ChildProcess keeps one pid:
 * -1 means no child or one already reaped. Start spawns with a merged environment and optional
 * redirection. WaitForExit polls until the child ends, and the destructor kills and reaps any
 * child still running. RunInChild forks instead, and ProgramOnPath searches PATH.
 */
#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <thread>

extern char** environ;

namespace orvane::test {

ChildProcess::~ChildProcess() {
  if (pid_ <= 0) return;
  // waitpid after SIGKILL reaps the child so it does not stay a zombie.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::map<std::string, std::string>& environment, const std::string& outputFile,
                         int descriptor3) {
  std::vector<std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // An inherited variable is dropped when its name is in environment. {"LANG", ""} removes LANG,
    // and {"LANG", "C"} replaces it.
    if (!environment.count(text.substr(0, text.find('=')))) variables.push_back(text);
  }
  for (const auto& [name, value] : environment) {
    if (!value.empty()) variables.push_back(name + "=" + value);
  }
  std::vector<char*> envp;
  for (std::string& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::vector<std::string> words = {program};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!outputFile.empty()) {
    // The file is opened in append mode, and descriptor 2 is then duplicated from 1, so stdout and
    // stderr share one file. The open must come before the dup2.
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
  }
  if (descriptor3 >= 0) posix_spawn_file_actions_adddup2(&actions, descriptor3, 3);
  const int failed = posix_spawnp(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // When spawning fails, pid_ is -1, so Running is false and the destructor does nothing.
  if (failed != 0) pid_ = -1;
  return pid_ > 0;
}

bool ChildProcess::WaitForExit(int timeoutMs, int* status) {
  if (pid_ <= 0) return true;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    int result = 0;
    // Polls with WNOHANG every 10 ms. Clearing pid_ here keeps the destructor from signalling a
    // pid that may be reused.
    if (waitpid(pid_, &result, WNOHANG) == pid_) {
      pid_ = -1;
      if (status) *status = result;
      return true;
    }
    // On timeout the child keeps running, and pid_ still holds it.
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

void ChildProcess::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

bool ProgramOnPath(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path ? path : "");
  std::string folder;
  while (std::getline(folders, folder, ':')) {
    // Empty PATH entries are skipped rather than taken as the current directory.
    if (!folder.empty() && access((folder + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

int RunInChild(const std::function<int()>& body, unsigned seconds) {
  const pid_t child = fork();
  if (child < 0) return -1;
  if (child == 0) {
    alarm(seconds);
    // _exit skips the atexit handlers and destructors copied from the parent. Only the low 8 bits
    // of body's value survive in the exit status.
    _exit(body());
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

}  // namespace orvane::test
