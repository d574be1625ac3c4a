#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>

int main(int argc, char* argv[]) {
  // The build lists the tests by running this program, with or without a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // No printer of the machine is ever used: print commands write PDF files.
  setenv("CUPS_SERVER", "/nonexistent/orvane-no-print-spooler", 1);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
