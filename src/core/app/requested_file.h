#pragma once
// A data file named from outside the program: on its command line, or by a later start
// that handed it to this copy. It opens through OpenDataFile, as File > Open opens a file,
// once start-up is over (the sign-on picture gone, the question about recovered records
// answered), so that the question about unsaved data comes after those steps and covers
// recovered records too.

namespace orvane {

constexpr int kRequestedPathSize = 4096;  // the longest path the system opens, with its NUL

// Owned by this module alone; user-interface thread only.
struct RequestedFile {
  char path[kRequestedPathSize];  // absolute; a longer one is cut, and then refused as too long
  bool waiting;                   // a file waits to be opened
  bool startupOver;               // a request may open at once
};

// What waits, to be looked at; only the routines below change it.
const RequestedFile& RequestedFileState();

// Remembers the file to open; a later request replaces one still waiting. Opening is
// OpenRequestedFile's.
void RequestDataFile(const char* path);

// Opens the waiting file once start-up is over: "Can not open a file while recording" on
// the status line while recording (the file is dropped, as File > Open is refused then);
// otherwise the question about changed data, then OpenDataFile. The window system calls it
// only when no dialog or long operation is under way, which the file would pull the survey
// from under.
void OpenRequestedFile();

// The frame starts again: requests wait for the end of its start-up.
void StartupBegins();

// Start-up is over: a waiting file opens now.
void StartupOver();

// Nothing waits, start-up not over: the state before the program starts.
void ResetRequestedFile();

}  // namespace orvane
