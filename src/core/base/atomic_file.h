#pragma once
// Replacing a file whole, the one way every file of the program is written: the new
// contents go to a temporary file in the same folder, which is renamed over the old one
// only once it is on the disk, and the folder is flushed after the rename. A failure at
// any point leaves the old file as it was and removes the temporary file. Through a
// symbolic link the file it names is replaced and the link stays.
//
// Where the file system allows it the temporary file has no name until its contents are
// on the disk (O_TMPFILE), so a process killed while writing leaves nothing behind; it is
// then linked under a temporary name and renamed at once. What a killed process can still
// leave (a named temporary file on file systems without unnamed ones, or one caught between
// the link and the rename) is removed by the next replacement of the same file, once the
// process that made it no longer runs.

#include <cstddef>
#include <string>

namespace orvane {

struct AtomicFile {
  int fd = -1;
  std::string target;  // the file being replaced
  std::string temp;    // the named temporary file beside it; empty while it has no name
};

// Creates the temporary file. False when it cannot be created (no folder, no right to
// write there, the target is not a plain file), with errno saying why.
bool BeginReplaceFile(AtomicFile& file, const std::string& path);

// Writes the bytes, flushes them to the disk and renames the temporary file over the
// target. False when any step fails, with errno saying why; the temporary file is then gone.
bool FinishReplaceFile(AtomicFile& file, const void* data, std::size_t size);

// Both steps at once, for callers that report every failure the same way.
bool ReplaceFileWhole(const std::string& path, const void* data, std::size_t size);

// Flushes the folder holding path to the disk: a new name, or a removed one, in it lasts
// only from then on; without it a power cut could bring back what was there before.
void SyncFolder(const std::string& path);

// Writes every byte, going on after interrupted and short writes. False on a failure
// (errno says why).
bool WriteAll(int fd, const void* data, std::size_t size);

// Unnamed temporary files are used where the file system has them (the default). Tests
// turn them off to take the way of the file systems that do not.
void UseUnnamedTemporaryFiles(bool use);

}  // namespace orvane
