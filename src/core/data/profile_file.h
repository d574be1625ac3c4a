#pragma once
// A profile file: text lines of "[section]" and "key=value". Section and key names
// compare without regard to case; a missing file, section or key gives the caller's
// default; a write creates what is missing, keeps every other line and replaces the
// file atomically.

#include <cstddef>
#include <string>

namespace orvane {

// The leading optionally signed decimal integer of the value, or `fallback` when the
// key is missing. A value without leading digits reads as 0.
int ReadProfileInt(const char* section, const char* key, int fallback, const std::string& file);

// The value as text, cut to size - 1 characters; `fallback` when the key is missing.
std::string ReadProfileString(const char* section, const char* key, const char* fallback,
                              std::size_t size, const std::string& file);

// Sets key = value in the section, creating the file and the section when missing.
// Returns false when the file could not be written (the caller does not report it).
bool WriteProfileString(const char* section, const char* key, const char* value,
                        const std::string& file);

}  // namespace orvane
