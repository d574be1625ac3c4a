#include "base/atomic_file.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>

#include "base/debug_log.h"

namespace orvane {
namespace {

// Logs the failed step with its errno, then removes the temporary file.
bool Fail(AtomicFile& file, const char* what) {
  DebugFailure(what, file.target, errno);
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
  unlink(file.temp.c_str());
  return false;
}

// The rename is only durable once the folder itself is on the disk: without this a power
// cut just after a save could bring the old file back.
void SyncFolder(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

// The file a path names, following symbolic links, also one whose file does not exist yet.
std::string FileBehindLinks(const std::string& path) {
  std::string target = path;
  for (int hop = 0; hop < 40; ++hop) {  // the system's own limit on nested links
    char link[PATH_MAX];
    const ssize_t length = readlink(target.c_str(), link, sizeof link - 1);
    if (length < 0) return target;
    link[length] = '\0';
    const std::size_t slash = target.rfind('/');
    target =
        link[0] == '/' || slash == std::string::npos ? std::string(link) : target.substr(0, slash + 1) + link;
  }
  return target;
}

}  // namespace

bool BeginReplaceFile(AtomicFile& file, const std::string& path) {
  file = AtomicFile{};
  // Through a link the file it names is replaced, and the link stays (a settings file
  // kept in a folder of dotfiles, say).
  file.target = FileBehindLinks(path);
  struct stat old;
  const bool exists = stat(file.target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    DebugLog("cannot replace '%s': not a plain file", file.target.c_str());
    return false;
  }

  static std::atomic<unsigned> sequence{0};
  for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
    char suffix[48];
    std::snprintf(suffix, sizeof suffix, ".~%ld-%u", static_cast<long>(getpid()), sequence++);
    file.temp = file.target + suffix;
    file.fd = open(file.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd < 0 && errno != EEXIST) break;
  }
  if (file.fd < 0) {
    DebugFailure("cannot create a file beside", file.target, errno);
    return false;
  }
  if (exists) fchmod(file.fd, old.st_mode & 07777);  // the replacement keeps the old file's rights
  return true;
}

bool FinishReplaceFile(AtomicFile& file, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(file.fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return Fail(file, "cannot write");
    done += static_cast<std::size_t>(n);
  }
  // Without the flush a crash just after the rename could leave an empty file in place
  // of both the old and the new contents.
  if (fsync(file.fd) != 0) return Fail(file, "cannot flush");
  const int closed = close(file.fd);
  file.fd = -1;
  if (closed != 0) return Fail(file, "cannot close");
  if (rename(file.temp.c_str(), file.target.c_str()) != 0) return Fail(file, "cannot rename over");
  SyncFolder(file.target);
  return true;
}

bool ReplaceFileWhole(const std::string& path, const void* data, std::size_t size) {
  AtomicFile file;
  return BeginReplaceFile(file, path) && FinishReplaceFile(file, data, size);
}

}  // namespace orvane
