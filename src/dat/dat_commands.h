#pragma once
// orvane-dat's commands over the program's own core: the same reader, writer, exports and
// listing file as ORVANE.

#include <cstdio>
#include <string>
#include <vector>

namespace orvane::dat {

constexpr int kStatusOk = 0;
constexpr int kStatusFileFailed = 1;
constexpr int kStatusUsage = 2;

// Runs the command line (without the program's name); what it prints goes to out and its
// errors to err. Returns the exit status.
int RunDat(const std::vector<std::string>& words, std::FILE* out, std::FILE* err);

}  // namespace orvane::dat
