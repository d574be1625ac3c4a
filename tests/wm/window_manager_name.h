#pragma once
// The window manager the tests run under: the one ORVANE_TEST_WINDOW_MANAGER names, or
// openbox, the one most of them were written against.

#include <stdlib.h>

#include <string>

namespace orvane::test {

inline std::string WindowManagerName() {
  const char* name = getenv("ORVANE_TEST_WINDOW_MANAGER");
  return name && *name ? name : "openbox";
}

}  // namespace orvane::test
