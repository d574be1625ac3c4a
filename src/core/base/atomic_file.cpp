#include "base/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace orvane {
namespace {

void Discard(AtomicFile& file) {
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
  unlink(file.temp.c_str());
}

}  // namespace

bool BeginReplaceFile(AtomicFile& file, const std::string& path) {
  file = AtomicFile{};
  // Through a link the file it names is replaced, and the link stays.
  char resolved[PATH_MAX];
  file.target = realpath(path.c_str(), resolved) ? resolved : path;
  struct stat old;
  const bool exists = stat(file.target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) return false;

  static unsigned sequence = 0;
  for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".~%ld-%u", static_cast<long>(getpid()), sequence++);
    file.temp = file.target + suffix;
    file.fd = open(file.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd < 0 && errno != EEXIST) return false;
  }
  if (file.fd < 0) return false;
  if (exists) fchmod(file.fd, old.st_mode & 07777);  // the replacement keeps the old file's rights
  return true;
}

bool FinishReplaceFile(AtomicFile& file, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Discard(file);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // Without the flush a crash just after the rename could leave an empty file in place
  // of both the old and the new contents.
  if (fsync(file.fd) != 0) {
    Discard(file);
    return false;
  }
  const int closed = close(file.fd);
  file.fd = -1;
  if (closed != 0 || rename(file.temp.c_str(), file.target.c_str()) != 0) {
    Discard(file);
    return false;
  }
  return true;
}

}  // namespace orvane
