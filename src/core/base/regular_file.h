#pragma once
// Opening and reading a file, the one way every reader does it: a failure is logged in the
// debug log with the path, the system's reason and errno, and returned, never shown here
// (what the user sees is the caller's). The names of calibration files, background maps
// and the colours file come from other files, and such a name may point at a FIFO or a
// terminal, where a plain open would wait for a writer for ever: those opens never block,
// and anything but a regular file is refused.

#include <cstddef>
#include <cstdio>
#include <string>

namespace orvane {

enum class FileKind {
  Regular,  // a regular file only, opened without waiting
  Any,      // whatever the name opens, as a plain open does: /dev/stdin and pipes too
};

// A file that is not there (ENOENT) is Quiet where that is expected, as a settings file not
// yet written or a capture journal after a clean exit: no line in the log.
enum class MissingFile { Logged, Quiet };

enum class ReadOutcome {
  Read,        // the bytes are there (possibly fewer than asked for: the file ended)
  Missing,     // no such file (ENOENT, ENOTDIR)
  CannotOpen,  // any other failed open
  CannotRead,  // opened, but a read failed
};

// What every reader returns first: the outcome and, when it failed, errno.
struct FileRead {
  ReadOutcome outcome = ReadOutcome::Read;
  int error = 0;
  bool ok() const { return outcome == ReadOutcome::Read; }
};

// The open stream, or nullptr with errno saying why: with FileKind::Regular, EISDIR for a
// folder and ENXIO for any other file that is not a regular one. A failure is logged as
// "cannot open <noun> '<path>': <reason> (errno n)", or "...: not a regular file".
std::FILE* OpenForRead(const std::string& path, const char* noun, FileKind kind = FileKind::Regular,
                       MissingFile missing = MissingFile::Logged);

// The outcome of a failed OpenForRead from its errno.
FileRead FailedOpen(int error);

// The file's first bytes, at most capacity of them, into buffer; size receives how many.
// A failed read is logged as "cannot read <noun> '<path>': ...".
FileRead ReadFileStart(const std::string& path, const char* noun, void* buffer, std::size_t capacity,
                       std::size_t& size, FileKind kind = FileKind::Regular,
                       MissingFile missing = MissingFile::Logged);

// As ReadFileStart, into bytes; the whole file when limit is not given.
FileRead ReadFileText(const std::string& path, const char* noun, std::string& bytes,
                      std::size_t limit = std::string::npos, MissingFile missing = MissingFile::Logged);

}  // namespace orvane
