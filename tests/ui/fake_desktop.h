#pragma once
// The desktop's document opener and its type query, played by the tests, so no test
// starts a real viewer or browser: "xdg-open" notes what it was asked to open, and
// "xdg-mime query default" names a program only for the types a test has listed.

#include <QStringList>

namespace orvane::test {

// Puts the two tools first on PATH. Once, before anything is opened: the opener's path
// is looked up once per process.
void InstallFakeDesktop();

// The types the desktop has a default program for (for addresses "x-scheme-handler/...").
void SetDesktopPrograms(const QStringList& types);

// What the opener was asked to open so far, oldest first.
QStringList OpenedOnDesktop();
void ForgetOpenedOnDesktop();

}  // namespace orvane::test
