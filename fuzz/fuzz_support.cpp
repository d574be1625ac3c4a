/*
 * Common ground for the fuzz targets: a scratch folder made once per process with the program's
 * paths and its config and state homes inside it, whole-file writing and reading, and checks on
 * the global survey. Scratch does its setup on its first call, so a target calls it, directly or
 * through ScratchPath, before anything that reads gPaths. SaveSurvey copies gSurvey into gSaved,
 * and SameSurveyAsSaved later compares a survey that was read back with that copy.
 */
#include "fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "data/settings_file.h"
#include "data/survey.h"

namespace orvane::fuzz {
namespace {

Survey gSaved;

// A fixed text field keeps its terminator only when a NUL lies within its size.
bool HasNul(const char* text, std::size_t size) { return std::memchr(text, 0, size) != nullptr; }

}  // namespace

const std::string& Scratch() {
  // Never destroyed: the removal at exit still needs it.
  static const std::string* folder = [] {
    const std::string base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string pattern = base + "/orvane-fuzz-XXXXXX";
    // mkdtemp replaces the six X's in place with a unique name and creates the folder.
    const auto* made = new std::string(mkdtemp(pattern.data()));
    setenv("XDG_CONFIG_HOME", (*made + "/config").c_str(), 1);
    setenv("XDG_STATE_HOME", (*made + "/state").c_str(), 1);
    InitialisePaths();
    gPaths.programFolder = *made;
    std::atexit([] {
      std::error_code ignored;
      // Here Scratch returns the folder already made, and any error during removal is ignored.
      std::filesystem::remove_all(Scratch(), ignored);
    });
    return made;
  }();
  return *folder;
}

std::string ScratchPath(const char* name) { return Scratch() + "/" + name; }

void WriteFile(const std::string& path, const uint8_t* data, std::size_t size) {
  // trunc drops what an earlier run left, so the file holds exactly these bytes.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void StartEmptySurvey() {
  ResetSurvey();
  ResetChannelNames();
}

void SaveSurvey() { gSaved = gSurvey; }

bool SameSurveyAsSaved() {
  const Survey& a = gSurvey;
  const Survey& b = gSaved;
  const int32_t n = a.records.count;
  if (n != b.records.count || a.tags.count != b.tags.count) return false;
  // Only the first n elements of each array are compared, so records beyond the count never
  // matter. With n of 3 and four-byte elements, 12 bytes are compared.
  const auto same = [n](const auto& x, const auto& y) { return std::memcmp(x, y, n * sizeof x[0]) == 0; };
  if (!same(a.records.time, b.records.time) || !same(a.records.latitude, b.records.latitude) ||
      !same(a.records.longitude, b.records.longitude) || !same(a.records.flags, b.records.flags) ||
      !same(a.records.inputNumber, b.records.inputNumber)) {
    return false;
  }
  for (int c = 0; c < kChannels; ++c) {
    if (!same(a.records.reading[c], b.records.reading[c])) return false;
    // strcmp stops at the NUL, so bytes after it in a name buffer do not count.
    if (std::strcmp(a.channelName[c], b.channelName[c]) != 0) return false;
    if (std::strcmp(a.header.calFile[c], b.header.calFile[c]) != 0) return false;
  }
  for (int p = 0; p < a.tags.count; ++p) {
    if (a.tags.recordIndex[p] != b.tags.recordIndex[p] || std::strcmp(a.tags.text[p], b.tags.text[p]) != 0) {
      return false;
    }
  }
  return std::strcmp(a.dataFileName, b.dataFileName) == 0 && a.header.startTime == b.header.startTime &&
         a.header.intervalSeconds == b.header.intervalSeconds &&
         a.header.intervalMeters == b.header.intervalMeters &&
         a.header.distanceMode == b.header.distanceMode && a.header.inputChannel == b.header.inputChannel;
}

void CheckSurveyBounds() {
  // The counts are checked first, so the tag loop below reads only within the tag arrays.
  Check(gSurvey.records.count >= 0 && gSurvey.records.count <= kStoreCapacity, "record count out of bounds");
  Check(gSurvey.tags.count >= 0 && gSurvey.tags.count <= kTagCapacity, "tag count out of bounds");
  for (int p = 0; p < gSurvey.tags.count; ++p) {
    Check(gSurvey.tags.recordIndex[p] >= 0 && gSurvey.tags.recordIndex[p] < gSurvey.records.count,
          "a tag names no record");
    Check(HasNul(gSurvey.tags.text[p], kTagTextSize), "a tag text without its NUL");
  }
  for (int c = 0; c < kChannels; ++c) {
    Check(HasNul(gSurvey.channelName[c], kChannelNameSize), "a channel name without its NUL");
    Check(HasNul(gSurvey.header.calFile[c], kPathSize), "a calibration file name without its NUL");
  }
  Check(HasNul(gSurvey.dataFileName, kPathSize), "the data file name without its NUL");
}

void Fail(const char* what) {
  std::fprintf(stderr, "invariant broken: %s\n", what);
  // abort ends the run as a crash, which the fuzzer keeps along with the message on stderr.
  std::abort();
}

}  // namespace orvane::fuzz
