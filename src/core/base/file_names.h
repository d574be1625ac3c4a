#pragma once
// File names as the program proposes them.

#include <string>

namespace orvane {

// The path with another extension (with its dot): an extension of the replaceable list
// (any letter case; nullptr ends it) is swapped for it, any other name gets it appended.
std::string WithExtension(const std::string& path, const char* extension, const char* const* replaceable);

// The home folder with a trailing "/", or "" when there is none.
std::string HomeFolder();

}  // namespace orvane
