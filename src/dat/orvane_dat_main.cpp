// orvane-dat: ORVANE's data files for scripts and batches.

#include <clocale>
#include <cstdio>
#include <string>
#include <vector>

#include "base/debug_log.h"
#include "dat/dat_commands.h"

int main(int argc, char** argv) {
  std::setlocale(LC_ALL, "C");
  orvane::InitialiseDebugLog();
  const std::vector<std::string> words(argv + 1, argv + argc);
  return orvane::dat::RunDat(words, stdout, stderr);
}
