#pragma once
// A profile file: text lines of "[section]" and "key=value"; lines starting with ';' are
// comments, any other line is ignored. Section and key names compare without regard to
// (ASCII) case, and blanks around names and values do not count. When a section or a key
// appears twice, the first one in the file wins. A missing file, section or key gives the
// caller's default; a write creates what is missing, keeps every other line byte for byte
// and replaces the file atomically.

#include <cstddef>
#include <string>

namespace orvane {

// The leading optionally signed decimal integer of the value, held to the int range;
// a value without leading digits reads as 0. `fallback` when the key is missing or its
// value is empty.
int ReadProfileInt(const char* section, const char* key, int fallback, const std::string& file);

// The value as text up to its first NUL byte, cut to size - 1 characters; `fallback`
// (cut the same way) when the key is missing.
std::string ReadProfileString(const char* section, const char* key, const char* fallback, std::size_t size,
                              const std::string& file);

// Sets key = value in the section, creating the file and the section when missing.
// Returns false, leaving the file as it was, when it could not be written or when the
// names or the value would not read back as written (a line break in any of them, an
// empty name, ']' in a section name, '=' in a key name or a key starting with '[' or ';').
bool WriteProfileString(const char* section, const char* key, const char* value, const std::string& file);

}  // namespace orvane
