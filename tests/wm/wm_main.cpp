// Runs every registered test class on a private virtual display managed by the window
// manager that ORVANE_TEST_WINDOW_MANAGER names (openbox when unset).

#include <stdlib.h>

#include <QApplication>
#include <QTest>
#include <cstdio>

#include "ui_test_registry.h"
#include "virtual_display.h"
#include "window_manager_name.h"

int main(int argc, char** argv) {
  using orvane::test::VirtualDisplay;
  const std::string windowManager = orvane::test::WindowManagerName();
  // A non-empty reason means the display cannot be had on this machine; 77 is the exit code test
  // harnesses commonly read as skipped rather than failed.
  if (const std::string why = VirtualDisplay::Unavailable(windowManager); !why.empty()) {
    std::printf("SKIPPED: %s\n", why.c_str());
    return 77;
  }
  VirtualDisplay display;
  if (!display.Start(windowManager)) {
    std::fprintf(stderr, "wm_tests: the virtual display with %s did not start\n", windowManager.c_str());
    return 1;
  }
  // These must be set before QApplication is built, since it connects to its display then; xcb and
  // the dropped Wayland variable keep it off the user's session.
  setenv("DISPLAY", display.Name().c_str(), 1);
  setenv("QT_QPA_PLATFORM", "xcb", 1);
  unsetenv("WAYLAND_DISPLAY");
  QApplication app(argc, argv);
  // A case that closes the frame must not end the application the later cases run in.
  app.setQuitOnLastWindowClosed(false);
  int failures = 0;
  // No class filter applies here; failures sums the failed-case counts each qExec returns.
  for (const auto& tests : orvane::test::UiTestClasses()) {
    const std::unique_ptr<QObject> object = tests.make();
    failures += QTest::qExec(object.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
