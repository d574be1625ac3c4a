/*
 * Formats a start-up error code into its message, shows it in a box owned by nothing, then closes
 * the controller port.
 */
#include "app/startup_errors.h"

#include <cstdio>

#include "app/app_texts.h"
#include "base/shell.h"
#include "controller/link.h"

namespace orvane {

std::string StartupErrorText(int code) {
  // snprintf cuts any longer message to fit these 128 bytes.
  char text[128];
  std::snprintf(text, sizeof text, text::kStartupError, code);
  return text;
}

void ReportStartupFailure(int code) {
  GetShell().ShowMessage(Owner::None, StartupErrorText(code), Icon::Stop, Buttons::Ok);
  CloseControllerPort();
}

}  // namespace orvane
