#pragma once
// Test classes register themselves here, so one executable runs them all.

#include <QObject>
#include <functional>
#include <memory>
#include <vector>

namespace orvane::test {

using UiTestFactory = std::function<std::unique_ptr<QObject>()>;

std::vector<UiTestFactory>& UiTestClasses();

template <typename Tests>
struct RegisterUiTests {
  RegisterUiTests() {
    UiTestClasses().push_back([] { return std::make_unique<Tests>(); });
  }
};

}  // namespace orvane::test
