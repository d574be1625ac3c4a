#pragma once
// The status line and the displayed form of file names.

#include <string>

namespace orvane {

constexpr int kStatusTextSize = 256;  // a status text holds at most 255 characters

// printf-style text on status bar part 0. Any thread may call it; a call from another
// thread hands the text to the user-interface thread and returns once it is shown,
// so texts appear in the order they were issued.
void StatusMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Text of status bar part 1 (recording state) or 2 (store gauge); user-interface thread.
void SetStatusPart(int part, const char* text);

// Shows every text other threads have handed over; user-interface thread only.
// The shell calls it when woken, and so does any user-interface code that waits for
// the reader thread, so a waiting reader is never left hanging.
void DrainStatusRelay();

// The user-interface thread the waiting texts were handed to has gone or is going (its
// shell is being replaced): they are dropped and their senders return. Never waiting on a
// window that will not show the text is what lets a program end while its reader reports.
void DropWaitingStatusTexts();

// The form in which messages and titles name a file: the whole path with "Show Path"
// on, else the part after the last folder separator.
std::string DisplayFileName(const std::string& path);

}  // namespace orvane
