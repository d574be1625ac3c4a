#pragma once
// Opening a file for reading when it is a regular file. The names of calibration files,
// background maps and the colours file come from other files, and such a name may point at
// a FIFO or a terminal, where a plain open would wait for a writer for ever: the open here
// never blocks, and anything but a regular file is refused.

#include <cstdio>
#include <string>

namespace orvane {

enum class MissingFile { Logged, Quiet };

// The open stream, or nullptr with errno saying why: EISDIR for a folder, ENXIO for any
// other file that is not a regular one. A failure is logged as "<what> '<path>': <reason>
// (errno n)", or "...: not a regular file", except a missing file where missing is Quiet
// (a settings file not yet written).
std::FILE* OpenRegularFile(const std::string& path, const char* what,
                           MissingFile missing = MissingFile::Logged);

}  // namespace orvane
