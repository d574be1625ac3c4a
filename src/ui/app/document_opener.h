#pragma once
// Opening a document or a web address with the desktop's default program, through the
// freedesktop.org tools every Linux desktop provides. A missing document or a type no
// program handles is checked first (xdg-mime); then the desktop's opener (xdg-open) runs,
// and its exit status is its verdict, so an opener that finds nothing to open the
// document with is reported like any other failure rather than passing unnoticed.

#include <string>

namespace orvane::ui {

// A local path or an address with a scheme ("https://..."). False when the document does
// not exist, when the desktop names no default program for its type (or for a type it
// derives from; for an address, for its scheme), when there is no opener, or when the
// opener ends with an error. An opener still running after a short wait has become (or
// waits on) the program showing the document: that is success, and it runs on.
// User-interface thread; the windows repaint but take no input while it waits.
bool OpenWithDesktop(const std::string& pathOrUrl);

}  // namespace orvane::ui
