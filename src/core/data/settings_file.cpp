/*
 * Works out where the program's own files, its settings and its journal live, stores those paths
 * in gPaths, and sends setting reads and writes to the profile routines with the settings file as
 * target. The paths stay empty until InitialisePaths fills them, so the setting calls rely on it
 * having run first. Program files are found beside the executable or at the installed relative
 * path. Settings and state follow the desktop base-folder variables, with home-folder fallbacks.
 */
#include "data/settings_file.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "data/profile_file.h"

namespace orvane {

ProgramPaths gPaths;

namespace {

// The build passes the installed layout: the folder of the program's files as seen from
// the folder of its programs.
#ifndef ORVANE_INSTALLED_FILES_FROM_PROGRAMS
#define ORVANE_INSTALLED_FILES_FROM_PROGRAMS "../share/orvane"
#endif
constexpr const char* kInstalledFilesFromPrograms = ORVANE_INSTALLED_FILES_FROM_PROGRAMS;

std::string ExecutableFolder() {
  char buffer[4096];
  ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink adds no terminator, hence the explicit length below. A result that fills the whole
  // buffer may have been cut, so it falls back to the current folder just as a failure does.
  if (length <= 0 || length == static_cast<ssize_t>(sizeof buffer)) return ".";
  std::string path(buffer, static_cast<std::size_t>(length));
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

// The desktop's base folder named by the variable, or the home folder + fallback.
std::string BaseFolder(const char* variable, const char* fallback) {
  const char* base = getenv(variable);
  std::string folder;
  // Only an absolute value counts; unset, empty or relative falls back to home. Example: with
  // XDG_CONFIG_HOME unset and HOME=/home/u, the result is /home/u/.config/ZEMTRA/ORVANE.
  if (base != nullptr && base[0] == '/') {
    folder = base;
  } else {
    const char* home = getenv("HOME");
    if (home == nullptr || home[0] == '\0') {
      const passwd* user = getpwuid(getuid());
      // With no HOME, the password entry's home folder is used. With no entry either, home is
      // empty and the folder starts at the root, e.g. /.config.
      home = user != nullptr ? user->pw_dir : "";
    }
    folder = std::string(home) + fallback;
  }
  while (!folder.empty() && folder.back() == '/') folder.pop_back();
  return folder + "/" + kMakerFolderName + "/" + kProgramFolderName;
}

void CreateFolders(const std::string& path) {
  // Starting the search at 1 skips the leading slash, so mkdir runs on "/a", then "/a/b", then the
  // whole path. Errors, such as a folder that already exists, are ignored.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1)) {
    mkdir(path.substr(0, slash).c_str(), 0700);
  }
  mkdir(path.c_str(), 0700);
}

}  // namespace

std::string ProgramFolderBeside(const std::string& executableFolder) {
  const std::string besideIt = executableFolder + "/" + kDefaultCalibrationName;
  // F_OK tests only that the file exists, not whether it can be read.
  if (access(besideIt.c_str(), F_OK) == 0) return executableFolder;
  return executableFolder + "/" + kInstalledFilesFromPrograms;
}

void InitialisePaths() {
  gPaths.programFolder = ProgramFolderBeside(ExecutableFolder());
  gPaths.licenceFile = gPaths.programFolder + "/" + kLicenceFileName;
  gPaths.settingsFolder = BaseFolder("XDG_CONFIG_HOME", "/.config");
  gPaths.settingsFile = gPaths.settingsFolder + "/" + kSettingsFileName;
  gPaths.stateFolder = BaseFolder("XDG_STATE_HOME", "/.local/state");
  gPaths.journalFile = gPaths.stateFolder + "/" + kJournalName;
  CreateFolders(gPaths.settingsFolder);
  CreateFolders(gPaths.stateFolder);
}

int ReadSettingInt(const char* section, const char* key, int fallback) {
  return ReadProfileInt(section, key, fallback, gPaths.settingsFile);
}

std::string ReadSettingText(const char* section, const char* key, const char* fallback, std::size_t size) {
  return ReadProfileString(section, key, fallback, size, gPaths.settingsFile);
}

void WriteSetting(const char* section, const char* key, const char* value) {
  WriteProfileString(section, key, value, gPaths.settingsFile);
}

void WriteSettingInt(const char* section, const char* key, int value) {
  WriteSetting(section, key, std::to_string(value).c_str());
}

}  // namespace orvane
