#pragma once
// File names as the program proposes them, and whether one names a file.

#include <string>

namespace orvane {

// The path with another extension (with its dot): an extension of the replaceable list
// (any letter case; nullptr ends it) is swapped for it, any other name gets it appended.
std::string WithExtension(const std::string& path, const char* extension, const char* const* replaceable);

// True when a file (of any kind: a folder, a device) is there under the name.
bool FileExists(const std::string& path);

// True when a folder (or a link to one) is there under the name.
bool IsFolder(const std::string& path);

// The folder that holds the file, as an absolute path: a relative name is taken in the
// current folder. "" when the current folder cannot be told.
std::string AbsoluteFolderOf(const std::string& path);

// The home folder with a trailing "/", or "" when there is none.
std::string HomeFolder();

}  // namespace orvane
