// Runs every registered test class in turn, offscreen. ORVANE_UI_TEST_CLASS=ListingWindowTest
// runs that class alone.

#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <cstdlib>

#include "fake_desktop.h"
#include "ui_test_registry.h"

int main(int argc, char** argv) {
  // No test prints on a printer of the machine: with no print spooler to ask, the print
  // dialogs find no printer and offer a PDF file in the test's desktop folder.
  setenv("CUPS_SERVER", "/nonexistent/orvane-no-print-spooler", 1);
  orvane::test::InstallFakeDesktop();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const QString only = QString::fromLocal8Bit(std::getenv("ORVANE_UI_TEST_CLASS"));
  int failures = 0;
  for (const auto& make : orvane::test::UiTestClasses()) {
    const std::unique_ptr<QObject> tests = make();
    if (!only.isEmpty() && !QString(tests->metaObject()->className()).endsWith("::" + only)) continue;
    failures += QTest::qExec(tests.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
