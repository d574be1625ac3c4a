#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/debug_log.h"

namespace orvane {
namespace {

std::FILE* Refuse(int fd, int error, const char* what, const std::string& path, MissingFile missing) {
  if (fd >= 0) close(fd);
  const bool absent = error == ENOENT || error == ENOTDIR;
  if (!absent || missing == MissingFile::Logged) DebugFailure(what, path, error);
  errno = error;
  return nullptr;
}

}  // namespace

std::FILE* OpenRegularFile(const std::string& path, const char* what, MissingFile missing) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Refuse(-1, errno, what, path, missing);
  struct stat info;
  if (fstat(fd, &info) != 0) return Refuse(fd, errno, what, path, missing);
  if (S_ISDIR(info.st_mode)) return Refuse(fd, EISDIR, what, path, missing);
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    DebugLog("%s '%s': not a regular file", what, path.c_str());
    errno = ENXIO;
    return nullptr;
  }
  // Reads of a regular file never wait; the flag goes only so that nothing downstream sees it.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(fd, "rb");
  if (!stream) return Refuse(fd, errno, what, path, missing);
  return stream;
}

}  // namespace orvane
