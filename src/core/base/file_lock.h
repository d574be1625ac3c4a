#pragma once
// An exclusive lock that marks a file as one program's own for as long as it runs. The
// lock belongs to the open file: it goes when the descriptor is closed or the program
// ends, however it ends, so no lock outlives a crash. Another open of the same file asks
// for it anew, also within one process.

#include <string>

namespace orvane {

enum class FileLock {
  Taken,   // the descriptor holds the lock until it is closed
  Busy,    // another open of the file holds it
  Failed,  // the file cannot be opened, or its file system takes no locks
};

// Opens the file at path for writing (made when missing) and takes its lock without
// waiting. fd is the open file when Taken, else -1.
FileLock LockFileExclusive(const std::string& path, int& fd);

}  // namespace orvane
