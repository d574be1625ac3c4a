#pragma once
// The diagnostic log: with ORVANE_DEBUG=1 in the environment, one line per event on
// standard error (frames sent and received, the port opened and closed, every failed
// open, read or write of the port and of the files, with errno). A field engineer tells
// a missing permission from a dead cable with it. Off, it costs one test of a flag.

#include <cstddef>
#include <cstdio>
#include <string>

namespace orvane {

// Reads ORVANE_DEBUG once; the program calls it first thing. With "1" the log goes to
// standard error.
void InitialiseDebugLog();

// Where the log goes; nullptr turns it off. For tests.
void SetDebugLogSink(std::FILE* sink);

// True while the log is on.
bool DebugEnabled();

// One line: "orvane: " and the text; does nothing when the log is off.
void DebugLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A failed system call on a file or device: "<what> '<path>': <errno text> (errno n)".
void DebugFailure(const char* what, const std::string& path, int error);

// Bytes as C-style text: printable characters as they are, CR, LF and others escaped.
std::string EscapeBytes(const char* bytes, std::size_t count);

}  // namespace orvane
