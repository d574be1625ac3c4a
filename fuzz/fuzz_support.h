#pragma once
// What every fuzz target starts from: a scratch folder of its own (in memory where the
// machine has /dev/shm, so the flushes of the file writers cost nothing), the program's
// paths inside it, and a check that stops the run with a message when an invariant fails.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::fuzz {

// The scratch folder, made on first use; gPaths point into it.
const std::string& Scratch();
std::string ScratchPath(const char* name);

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size);
std::string ReadFile(const std::string& path);

// The survey as at start-up: empty store and tags, default channel names, no file.
void StartEmptySurvey();

// Keeps the survey for SameSurveyAsSaved.
void SaveSurvey();
// True when the survey holds the same header, names, file name, records and tags as kept.
bool SameSurveyAsSaved();

// Every count within its bounds, every text with its NUL, every tag naming a record.
void CheckSurveyBounds();

[[noreturn]] void Fail(const char* what);
inline void Check(bool holds, const char* what) {
  if (!holds) Fail(what);
}

}  // namespace orvane::fuzz
