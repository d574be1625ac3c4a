#include "base/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "base/debug_log.h"

namespace orvane {

FileLock LockFileExclusive(const std::string& path, int& fd) {
  // Open for writing: over NFS an exclusive lock is granted only on a file open for writing.
  fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    DebugFailure("cannot open lock file", path, errno);
    return FileLock::Failed;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) == 0) return FileLock::Taken;
  const int error = errno;
  close(fd);
  fd = -1;
  if (error == EWOULDBLOCK) return FileLock::Busy;
  DebugFailure("cannot lock", path, error);
  return FileLock::Failed;
}

}  // namespace orvane
