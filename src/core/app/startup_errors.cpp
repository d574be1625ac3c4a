#include "app/startup_errors.h"

#include <cstdio>

#include "app/app_texts.h"

namespace orvane {

std::string StartupErrorText(int code) {
  char text[128];
  std::snprintf(text, sizeof text, text::kStartupError, code);
  return text;
}

}  // namespace orvane
