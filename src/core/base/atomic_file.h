#pragma once
// Replacing a file whole, the one way every file of the program is written: the new
// contents go to a temporary file in the same folder, which is renamed over the old one
// only once it is on the disk. A failure at any point leaves the old file as it was and
// removes the temporary file. Through a symbolic link the file it names is replaced and
// the link stays.

#include <cstddef>
#include <string>

namespace orvane {

struct AtomicFile {
  int fd = -1;
  std::string target;  // the file being replaced
  std::string temp;    // the temporary file beside it
};

// Creates the temporary file. False when it cannot be created (no folder, no right to
// write there, the target is not a plain file).
bool BeginReplaceFile(AtomicFile& file, const std::string& path);

// Writes the bytes, flushes them to the disk and renames the temporary file over the
// target. False when any step fails; the temporary file is then gone.
bool FinishReplaceFile(AtomicFile& file, const void* data, std::size_t size);

// Both steps at once, for callers that report every failure the same way.
bool ReplaceFileWhole(const std::string& path, const void* data, std::size_t size);

}  // namespace orvane
