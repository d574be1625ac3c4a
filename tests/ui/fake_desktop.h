#pragma once
// The desktop's type query ("xdg-mime query default"), played by the tests: it names a
// program only for the types listed, so a test decides which documents the desktop can
// open. What is then opened is caught with QDesktopServices' URL handlers.

#include <QStringList>

namespace orvane::test {

// Puts the tool first on PATH, with a program for the help document, the licence and web
// addresses, as on a desktop with a PDF viewer, a word processor and a browser.
void InstallFakeDesktop();

// The types the desktop has a default program for (for addresses "x-scheme-handler/...").
void SetDesktopPrograms(const QStringList& types);
void RestoreDesktopPrograms();

}  // namespace orvane::test
