// Runs every registered test class in turn, offscreen. ORVANE_UI_TEST_CLASS=ListingWindowTest
// runs that class alone; --list-classes names the classes, one a line, for the build's test
// list (tests/ui/ui_test_classes.cmake).

#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "fake_desktop.h"
#include "ui_test_registry.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::strcmp(argv[1], "--list-classes") == 0) {
    for (const auto& tests : orvane::test::UiTestClasses()) std::printf("%s\n", tests.name.c_str());
    return 0;
  }
  // No test prints on a printer of the machine: with no print spooler to ask, the print
  // dialogs find no printer and offer a PDF file in the test's desktop folder.
  setenv("CUPS_SERVER", "/nonexistent/orvane-no-print-spooler", 1);
  orvane::test::InstallFakeDesktop();
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  const char* only = std::getenv("ORVANE_UI_TEST_CLASS");
  int failures = 0;
  int run = 0;
  for (const auto& tests : orvane::test::UiTestClasses()) {
    if (only && *only && tests.name != only) continue;
    ++run;
    const std::unique_ptr<QObject> object = tests.make();
    failures += QTest::qExec(object.get(), argc, argv);
  }
  if (run == 0) {
    std::fprintf(stderr, "ui_tests: no test class %s\n", only);
    return 1;
  }
  return failures == 0 ? 0 : 1;
}
