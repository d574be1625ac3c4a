#pragma once
// Test classes register themselves here, so one executable runs them all.

#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

struct UiTestClass {
  std::string name;  // without its namespace, as ORVANE_UI_TEST_CLASS names it
  std::function<std::unique_ptr<QObject>()> make;
};

std::vector<UiTestClass>& UiTestClasses();

template <typename Tests>
struct RegisterUiTests {
  RegisterUiTests() {
    std::string name = Tests::staticMetaObject.className();
    if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
    UiTestClasses().push_back({name, [] { return std::make_unique<Tests>(); }});
  }
};

}  // namespace orvane::test
