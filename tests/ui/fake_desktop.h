#pragma once
// The desktop's tools, played by the tests: the type query ("xdg-mime query default")
// names a program only for the types listed, so a test decides which documents the desktop
// can open, and the opener (xdg-open) notes what it is asked to open and answers as the
// test chose. The scripts use only the shell's own commands, so they run with PATH
// limited to their folder, where no opener of the machine is found.

#include <QStringList>

namespace orvane::test {

// Puts the tools first on PATH, with a program for the help document, the licence and web
// addresses, as on a desktop with a PDF viewer, a word processor and a browser.
void InstallFakeDesktop();

// The types the desktop has a default program for (for addresses "x-scheme-handler/...").
void SetDesktopPrograms(const QStringList& types);

enum class DesktopOpener {
  Opens,         // ends with status 0
  Fails,         // ends with status 3, as xdg-open does when it finds no way to open it
  KeepsRunning,  // runs on, as xdg-open does while the viewer it started is open
  Missing,       // no opener on PATH at all
};
void SetDesktopOpener(DesktopOpener opener);

// The usual programs and an opener that opens.
void RestoreDesktopPrograms();

// What the opener was asked to open (paths and addresses), oldest first, since the last
// ForgetOpenedDocuments.
QStringList OpenedDocuments();
void ForgetOpenedDocuments();

}  // namespace orvane::test
