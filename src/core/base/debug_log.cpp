/*
 * Writes one prefixed line per event to a sink that is chosen from the environment or set by
 * tests, and escapes raw bytes for such lines. The sink is an atomic pointer, so the log can be
 * switched while other threads log, and each call leaves errno as it found it.
 */
#include "base/debug_log.h"

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace orvane {

namespace {

std::atomic<std::FILE*> gSink{nullptr};

}  // namespace

void InitialiseDebugLog() {
  const char* value = std::getenv("ORVANE_DEBUG");
  // Any value but exactly "1", an unset variable included, turns the log off.
  SetDebugLogSink(value != nullptr && std::strcmp(value, "1") == 0 ? stderr : nullptr);
}

void SetDebugLogSink(std::FILE* sink) { gSink = sink; }

bool DebugEnabled() { return gSink.load(std::memory_order_relaxed) != nullptr; }

void DebugLog(const char* format, ...) {
  std::FILE* sink = gSink.load(std::memory_order_relaxed);
  if (sink == nullptr) return;
  // The caller may still report the failure it logs by its errno.
  const int error = errno;
  // One write per line, so lines from the reader thread never interleave with others.
  char line[1024] = "orvane: ";
  const std::size_t prefix = std::strlen(line);
  va_list args;
  va_start(args, format);
  // One byte is held back for the newline that strcat adds: the message may be cut, but the line
  // ending always fits.
  std::vsnprintf(line + prefix, sizeof line - prefix - 1, format, args);
  va_end(args);
  std::strcat(line, "\n");
  std::fputs(line, sink);
  std::fflush(sink);
  errno = error;
}

void DebugFailure(const char* what, const std::string& path, int error) {
  // The text comes from the error the caller passes, not from the current errno.
  DebugLog("%s '%s': %s (errno %d)", what, path.c_str(), std::strerror(error), error);
}

std::string EscapeBytes(const char* bytes, std::size_t count) {
  std::string text;
  text.reserve(count + 8);
  for (std::size_t i = 0; i < count; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    switch (c) {
      case '\r':
        text += "\\r";
        break;
      case '\n':
        text += "\\n";
        break;
      case '\\':
        text += "\\\\";
        break;
      default:
        // Other control bytes and bytes from 0x7F up become "\x" and two hex digits; a tab becomes
        // "\x09", which with its zero fills hex exactly.
        if (c >= 0x20 && c < 0x7F) {
          text += static_cast<char>(c);
        } else {
          char hex[5];
          std::snprintf(hex, sizeof hex, "\\x%02X", c);
          text += hex;
        }
    }
  }
  return text;
}

}  // namespace orvane
