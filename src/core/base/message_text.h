#pragma once
// Texts of any length, composed printf-style: message boxes and other texts that may hold
// file names are never cut by a buffer.

#include <string>

namespace orvane {

std::string MessageText(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace orvane
