#include "ui_test_registry.h"

namespace orvane::test {

std::vector<UiTestFactory>& UiTestClasses() {
  static std::vector<UiTestFactory> classes;
  return classes;
}

}  // namespace orvane::test
