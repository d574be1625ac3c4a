#pragma once
// The fixture every core test starts from: a fake shell, a fresh settings folder of its
// own and a clean shared state; the calibration tables it changes are put back after it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/calibration.h"
#include "fake_shell.h"

namespace orvane::test {

class CoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A path inside this test's own temporary folder.
  std::string TempPath(const std::string& name) const;
  // The settings file's whole text ("" when it does not exist).
  std::string SettingsText() const;
  // Every channel's table empty, so its lookup is the identity: value = raw.
  static void UseIdentityCalibration();

  FakeShell shell;
  std::string tempFolder;

 private:
  CalTable calibrationBefore_[kCalChannels];
};

// The local time zone ($TZ) for as long as the object lives; the one before comes back
// after it.
class LocalTimeZone {
 public:
  explicit LocalTimeZone(const char* zone);
  ~LocalTimeZone();
  LocalTimeZone(const LocalTimeZone&) = delete;
  LocalTimeZone& operator=(const LocalTimeZone&) = delete;
  static void Use(const char* zone);

 private:
  bool hadZone_;
  std::string zoneBefore_;
};

// This process's settings and capture journal inside home: the settings folder is home
// itself, the journal's folder home/state. A test so never reads or leaves files in the
// user's own folders. The paths are read afresh.
void UseOwnHome(const std::string& home);

// The environment of a built program whose settings and journal are inside home as above,
// with its temporary files and single-instance socket there too, so that a copy a person
// runs on this machine meanwhile does not interfere.
std::map<std::string, std::string> OwnHomeEnvironment(const std::string& home);

// The whole contents of a file as bytes ("" when missing).
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace orvane::test
