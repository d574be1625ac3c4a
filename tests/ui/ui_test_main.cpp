// Runs every registered test class in turn, offscreen.

#include <QApplication>
#include <QTest>

#include "ui_test_registry.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  int failures = 0;
  for (const auto& make : orvane::test::UiTestClasses()) {
    const std::unique_ptr<QObject> tests = make();
    failures += QTest::qExec(tests.get(), argc, argv);
  }
  return failures == 0 ? 0 : 1;
}
