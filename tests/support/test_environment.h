#pragma once
// The fixture every core test starts from: a fake shell, a fresh settings folder of its
// own and a clean shared state.

#include <gtest/gtest.h>

#include <string>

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

  FakeShell shell;
  std::string tempFolder;
};

// The whole contents of a file as bytes ("" when missing).
std::string ReadWholeFile(const std::string& path);
void WriteWholeFile(const std::string& path, const std::string& bytes);

}  // namespace orvane::test
