/*
 * Opens files for reading and reads either their first bytes or their whole text, turning each
 * failure into a log line, an errno and a ReadOutcome. OpenForRead sends FileKind::Regular to
 * OpenRegular, which opens without waiting, checks the descriptor with fstat, clears O_NONBLOCK
 * and wraps it in a stdio stream. FileKind::Any uses a plain fopen instead. Refuse closes any
 * half-opened descriptor, logs the failure and leaves the reason in errno, which FailedOpen then
 * maps to an outcome. Both readers open through OpenForRead, close the stream themselves and log
 * only read errors.
 */
#include "base/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "base/debug_log.h"

namespace orvane {
namespace {

// ENOTDIR gives the Missing outcome even though Refuse logs it as a fault.
bool IsMissing(int error) { return error == ENOENT || error == ENOTDIR; }

void LogFailure(const char* verb, const char* noun, const std::string& path, int error) {
  const std::string what = std::string(verb) + " " + noun;
  DebugFailure(what.c_str(), path, error);
}

// errno is set again last because close and the logging may overwrite it. For example, an fstat
// failing with EIO closes the descriptor, logs, and still returns with errno EIO.
std::FILE* Refuse(int fd, int error, const char* noun, const std::string& path, MissingFile missing) {
  if (fd >= 0) close(fd);
  // Only a file that is not there is expected; a path through a file (ENOTDIR) is a fault.
  if (error != ENOENT || missing == MissingFile::Logged) LogFailure("cannot open", noun, path, error);
  errno = error;
  return nullptr;
}

std::FILE* OpenRegular(const std::string& path, const char* noun, MissingFile missing) {
  // O_NONBLOCK makes a FIFO with no writer return at once instead of waiting; O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Refuse(-1, errno, noun, path, missing);
  struct stat info;
  if (fstat(fd, &info) != 0) return Refuse(fd, errno, noun, path, missing);
  // A folder opens read-only without error, so it is refused here with EISDIR.
  if (S_ISDIR(info.st_mode)) return Refuse(fd, EISDIR, noun, path, missing);
  // A FIFO, terminal or device gets ENXIO and a log line even when missing is Quiet.
  if (!S_ISREG(info.st_mode)) {
    close(fd);
    DebugLog("cannot open %s '%s': not a regular file", noun, path.c_str());
    errno = ENXIO;
    return nullptr;
  }
  // Reads of a regular file never wait; the flag goes only so that nothing downstream sees it.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* stream = fdopen(fd, "rb");
  if (!stream) return Refuse(fd, errno, noun, path, missing);
  return stream;
}

}  // namespace

std::FILE* OpenForRead(const std::string& path, const char* noun, FileKind kind, MissingFile missing) {
  if (kind == FileKind::Regular) return OpenRegular(path, noun, missing);
  // The "e" mode asks glibc for close-on-exec; unlike the regular path, this open may block on a
  // FIFO.
  std::FILE* stream = std::fopen(path.c_str(), "rbe");
  if (!stream) return Refuse(-1, errno, noun, path, missing);
  return stream;
}

FileRead FailedOpen(int error) {
  return {IsMissing(error) ? ReadOutcome::Missing : ReadOutcome::CannotOpen, error};
}

FileRead ReadFileStart(const std::string& path, const char* noun, void* buffer, std::size_t capacity,
                       std::size_t& size, FileKind kind, MissingFile missing) {
  size = 0;
  std::FILE* file = OpenForRead(path, noun, kind, missing);
  if (!file) return FailedOpen(errno);
  size = std::fread(buffer, 1, capacity, file);
  // errno is taken only when the stream reports an error, and before fclose can change it; a short
  // read at end of file is a success.
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error == 0) return {};
  LogFailure("cannot read", noun, path, error);
  return {ReadOutcome::CannotRead, error};
}

FileRead ReadFileText(const std::string& path, const char* noun, std::string& bytes, std::size_t limit,
                      MissingFile missing) {
  bytes.clear();
  std::FILE* file = OpenForRead(path, noun, FileKind::Regular, missing);
  if (!file) return FailedOpen(errno);
  char buffer[4096];
  std::size_t count;
  // Each read is capped at what the limit still allows, so bytes never exceeds limit. With limit
  // 5000, the loop reads 4096 bytes and then 904; with npos it reads to end of file.
  while (bytes.size() < limit &&
         (count = std::fread(buffer, 1, std::min(sizeof buffer, limit - bytes.size()), file)) > 0) {
    bytes.append(buffer, count);
  }
  const int error = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (error == 0) return {};
  LogFailure("cannot read", noun, path, error);
  return {ReadOutcome::CannotRead, error};
}

}  // namespace orvane
