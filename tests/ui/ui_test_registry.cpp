/*
 * Keeps the single list of test classes that every registration appends to.
 */
#include "ui_test_registry.h"

namespace orvane::test {

std::vector<UiTestClass>& UiTestClasses() {
  static std::vector<UiTestClass> classes;
  return classes;
}

}  // namespace orvane::test
