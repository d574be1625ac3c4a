#pragma once
// Opening a document or a web address with the desktop's default program. The desktop's
// opener starts for anything and counts as a success once it has started, so a missing
// document or a type no program handles would pass unnoticed: both are checked first,
// with the freedesktop.org tool every Linux desktop provides (xdg-mime), and a failure is
// reported like any other.

#include <string>

namespace orvane::ui {

// A local path or an address with a scheme ("https://..."). False when the document does
// not exist, when the desktop names no default program for its type (or for a type it
// derives from; for an address, for its scheme), or when the opener does not start.
bool OpenWithDesktop(const std::string& pathOrUrl);

}  // namespace orvane::ui
