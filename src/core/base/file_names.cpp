/*
 * Builds the file names the program proposes and answers questions about paths through stat,
 * getenv and getcwd. Each function stands alone and keeps no state.
 */
#include "base/file_names.h"

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace orvane {

std::string WithExtension(const std::string& path, const char* extension, const char* const* replaceable) {
  // The extension is after the last dot of the name, not of a folder.
  const std::size_t dot = path.find_last_of('.');
  const std::size_t folder = path.find_last_of("/\\");
  // A dot before the last slash or backslash belongs to a folder, so "a.b/c" gets the extension
  // appended.
  if (dot != std::string::npos && (folder == std::string::npos || dot > folder)) {
    const std::string current = path.substr(dot);
    // The match ignores letter case: with ".TXT" in the list and extension ".csv", "run.txt"
    // becomes "run.csv".
    for (const char* const* known = replaceable; *known; ++known) {
      if (strcasecmp(current.c_str(), *known) == 0) return path.substr(0, dot) + extension;
    }
  }
  return path + extension;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // An empty HOME counts as no home folder.
  return home && home[0] ? std::string(home) + "/" : std::string();
}

bool FileExists(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0;
}

bool IsFolder(const std::string& path) {
  struct stat info;
  return !path.empty() && stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string AbsoluteFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == 0) return "/";
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash);
  if (!folder.empty() && folder[0] == '/') return folder;
  char current[4096];
  if (!getcwd(current, sizeof current)) return "";
  // In the current folder /home/u, "data/x" gives "/home/u/data" and a bare name gives "/home/u".
  return folder.empty() ? current : std::string(current) + "/" + folder;
}

}  // namespace orvane
