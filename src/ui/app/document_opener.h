#pragma once
// Opening a document or a web address with the desktop's default program, through the
// freedesktop.org tools every Linux desktop provides: xdg-mime names the program for a
// type, xdg-open starts it. The opener starts for anything and counts as a success once it
// has started, so a missing document or a type no program handles would pass unnoticed;
// both are checked first, and a failure is reported like any other.

#include <string>

namespace orvane::ui {

// A local path or an address with a scheme ("https://..."). False when the document does
// not exist, when the desktop names no default program for its type (or for a type it
// derives from; for an address, for its scheme), or when the opener cannot be started.
bool OpenWithDesktop(const std::string& pathOrUrl);

}  // namespace orvane::ui
