#include "base/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "base/debug_log.h"

namespace orvane {
namespace {

constexpr int kNameAttempts = 100;

std::atomic<bool> gUseUnnamed{true};
std::atomic<unsigned> gSequence{0};

// Logs the failed step with its errno, then removes the temporary file; errno still says
// why the step failed, for the caller's message.
bool Fail(AtomicFile& file, const char* what) {
  const int error = errno;
  DebugFailure(what, file.target, error);
  if (file.fd >= 0) close(file.fd);
  file.fd = -1;
  if (!file.temp.empty()) unlink(file.temp.c_str());
  errno = error;
  return false;
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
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

// Temporary files are named after their target and the process making them:
// "<target>.~<process id>-<sequence>".
std::string NextTempName(const std::string& target) {
  char suffix[48];
  std::snprintf(suffix, sizeof suffix, ".~%ld-%u", static_cast<long>(getpid()), gSequence++);
  return target + suffix;
}

// The process that made a temporary file of the target named `name`; 0 for any other file.
pid_t TempFileOwner(const char* entry, const std::string& name) {
  if (std::strncmp(entry, name.c_str(), name.size()) != 0) return 0;
  const char* at = entry + name.size();
  if (at[0] != '.' || at[1] != '~') return 0;
  const char* end = at + std::strlen(at);
  long pid = 0;
  const auto [afterPid, pidError] = std::from_chars(at + 2, end, pid);
  if (pidError != std::errc() || pid <= 0 || pid > INT_MAX || *afterPid != '-') return 0;
  unsigned sequence = 0;
  const auto [afterSequence, sequenceError] = std::from_chars(afterPid + 1, end, sequence);
  if (sequenceError != std::errc() || afterSequence != end) return 0;
  return static_cast<pid_t>(pid);
}

// A process that has ended but that its parent has not collected yet no longer runs,
// though it still answers to its id.
bool ProcessRuns(pid_t pid) {
  if (kill(pid, 0) != 0 && errno == ESRCH) return false;
  char path[32];
  std::snprintf(path, sizeof path, "/proc/%ld/stat", static_cast<long>(pid));
  std::FILE* stat = std::fopen(path, "re");
  if (!stat) return true;
  char line[512];
  const std::size_t length = std::fread(line, 1, sizeof line - 1, stat);
  std::fclose(stat);
  line[length] = '\0';
  const char* nameEnd = std::strrchr(line, ')');  // the command name may hold anything
  return !(nameEnd && nameEnd[1] == ' ' && nameEnd[2] == 'Z');
}

// Temporary files of the same target whose process has gone can only be leftovers.
void RemoveStaleTempFiles(const std::string& target) {
  DIR* folder = opendir(FolderOf(target).c_str());
  if (!folder) return;
  const std::string name = NameOf(target);
  const pid_t self = getpid();
  while (const dirent* entry = readdir(folder)) {
    const pid_t owner = TempFileOwner(entry->d_name, name);
    if (owner == 0 || owner == self || ProcessRuns(owner)) continue;
    if (unlinkat(dirfd(folder), entry->d_name, 0) == 0) {
      DebugLog("removed '%s', left by process %ld", entry->d_name, static_cast<long>(owner));
    }
  }
  closedir(folder);
}

// An unnamed file in the target's folder; it is linked through /proc once it is written.
bool OpenUnnamed(AtomicFile& file) {
  if (!gUseUnnamed || access("/proc/self/fd", X_OK) != 0) return false;
  file.fd = open(FolderOf(file.target).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  return file.fd >= 0;
}

bool OpenNamed(AtomicFile& file) {
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    file.temp = NextTempName(file.target);
    file.fd = open(file.temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (file.fd >= 0) return true;
    if (errno != EEXIST) break;
  }
  file.temp.clear();
  return false;
}

// Names the written unnamed file, for the rename that follows at once.
bool LinkUnnamed(AtomicFile& file) {
  char self[32];
  std::snprintf(self, sizeof self, "/proc/self/fd/%d", file.fd);
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    const std::string temp = NextTempName(file.target);
    if (linkat(AT_FDCWD, self, AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      file.temp = temp;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

}  // namespace

void SyncFolder(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

bool WriteAll(int fd, const void* data, std::size_t size) {
  const auto* bytes = static_cast<const uint8_t*>(data);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

bool BeginReplaceFile(AtomicFile& file, const std::string& path) {
  file = AtomicFile{};
  // Through a link the file it names is replaced, and the link stays (a settings file
  // kept in a folder of dotfiles, say).
  file.target = FileBehindLinks(path);
  struct stat old;
  const bool exists = stat(file.target.c_str(), &old) == 0;
  if (exists && !S_ISREG(old.st_mode)) {
    DebugLog("cannot replace '%s': not a plain file", file.target.c_str());
    errno = S_ISDIR(old.st_mode) ? EISDIR : ENXIO;
    return false;
  }
  RemoveStaleTempFiles(file.target);
  if (!OpenUnnamed(file) && !OpenNamed(file)) {
    DebugFailure("cannot create a file beside", file.target, errno);
    return false;
  }
  if (exists) fchmod(file.fd, old.st_mode & 07777);  // the replacement keeps the old file's rights
  return true;
}

bool FinishReplaceFile(AtomicFile& file, const void* data, std::size_t size) {
  if (!WriteAll(file.fd, data, size)) return Fail(file, "cannot write");
  // Without the flush a crash just after the rename could leave an empty file in place
  // of both the old and the new contents.
  if (fsync(file.fd) != 0) return Fail(file, "cannot flush");
  if (file.temp.empty() && !LinkUnnamed(file)) return Fail(file, "cannot link the new contents of");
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

void UseUnnamedTemporaryFiles(bool use) { gUseUnnamed = use; }

}  // namespace orvane
