/*
 * Gives each core test a private temporary folder whose config and state subfolders stand in for
 * the XDG homes. SetUp then rereads the paths, hooks the simulated demo device, resets shared
 * state and the requested file, and snapshots the calibration tables. TearDown must follow it: it
 * restores those tables, closes the controller port and deletes the folder. LocalTimeZone sets $TZ
 * for its lifetime and on destruction restores or unsets the earlier value, calling tzset each
 * time so the C library rereads it. The other helpers point a process or a child's environment at
 * a given home, and read or write files as raw bytes.
 */
#include "test_environment.h"

#include <stdlib.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/requested_file.h"
#include "app/shared_state.h"
#include "controller/link.h"
#include "controller/serial_device.h"
#include "data/settings_file.h"
#include "sim/sim_pty.h"

namespace orvane::test {

void CoreTest::SetUp() {
  char pattern[] = "/tmp/orvane-test-XXXXXX";
  tempFolder = mkdtemp(pattern);
  setenv("XDG_CONFIG_HOME", (tempFolder + "/config").c_str(), 1);
  setenv("XDG_STATE_HOME", (tempFolder + "/state").c_str(), 1);
  // Runs after both variables are set, so gPaths resolves inside the temporary folder rather than
  // the user's own.
  InitialisePaths();
  SetDemoDeviceHook(sim::DemoControllerDevice);
  ResetSharedState();
  ResetRequestedFile();
  // Taken after the resets, so TearDown puts back exactly the tables the test began with, whatever
  // it changed.
  std::copy(std::begin(gCal), std::end(gCal), calibrationBefore_);
}

void CoreTest::TearDown() {
  std::copy(std::begin(calibrationBefore_), std::end(calibrationBefore_), gCal);
  CloseControllerPort();
  std::error_code ignored;
  std::filesystem::remove_all(tempFolder, ignored);
}

std::string CoreTest::TempPath(const std::string& name) const { return tempFolder + "/" + name; }

std::string CoreTest::SettingsText() const { return ReadWholeFile(gPaths.settingsFile); }

void CoreTest::UseIdentityCalibration() {
  for (int c = 0; c < kCalChannels; ++c) {
    gCal[c].count = 0;
    // With count 0 the rebuilt lookup maps each raw value to itself.
    BuildCalLookup(c);
  }
}

LocalTimeZone::LocalTimeZone(const char* zone) {
  const char* before = getenv("TZ");
  hadZone_ = before != nullptr;
  if (before) zoneBefore_ = before;
  Use(zone);
}

LocalTimeZone::~LocalTimeZone() {
  if (hadZone_) {
    setenv("TZ", zoneBefore_.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
  tzset();
}

void LocalTimeZone::Use(const char* zone) {
  setenv("TZ", zone, 1);
  tzset();
}

void UseOwnHome(const std::string& home) {
  setenv("XDG_CONFIG_HOME", home.c_str(), 1);
  setenv("XDG_STATE_HOME", (home + "/state").c_str(), 1);
  InitialisePaths();
}

std::map<std::string, std::string> OwnHomeEnvironment(const std::string& home) {
  return {{"XDG_CONFIG_HOME", home},
          {"XDG_STATE_HOME", home + "/state"},
          {"TMPDIR", home},
          {"XDG_RUNTIME_DIR", ""}};
}

std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteWholeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace orvane::test
