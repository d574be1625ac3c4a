#include "test_environment.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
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
  InitialisePaths();
  SetDemoDeviceHook(sim::DemoControllerDevice);
  ResetSharedState();
  ResetRequestedFile();
}

void CoreTest::TearDown() {
  CloseControllerPort();
  std::error_code ignored;
  std::filesystem::remove_all(tempFolder, ignored);
}

std::string CoreTest::TempPath(const std::string& name) const { return tempFolder + "/" + name; }

std::string CoreTest::SettingsText() const { return ReadWholeFile(gPaths.settingsFile); }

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
