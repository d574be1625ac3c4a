#pragma once
// Where the program's files live, and the settings file ORVANE.ini.

#include <cstddef>
#include <string>

namespace orvane {

constexpr int kPathSize = 260;  // path buffers hold at most 259 characters

// Names of the folders and files, as users and earlier versions know them.
constexpr const char* kMakerFolderName = "ZEMTRA";
constexpr const char* kProgramFolderName = "ORVANE";
constexpr const char* kSettingsFileName = "ORVANE.ini";
constexpr const char* kLicenceFileName = "EULA.rtf";
constexpr const char* kDefaultCalibrationName = "Default.cal";
constexpr const char* kJournalName = "ORVANE.journal";

struct ProgramPaths {
  std::string programFolder;   // where Default.cal and the other files of the program lie, no trailing separator
  std::string settingsFolder;  // $XDG_CONFIG_HOME (or ~/.config) + /ZEMTRA/ORVANE
  std::string settingsFile;    // settings folder + /ORVANE.ini
  std::string licenceFile;     // program folder + /EULA.rtf
  std::string stateFolder;     // $XDG_STATE_HOME (or ~/.local/state) + /ZEMTRA/ORVANE
  std::string journalFile;     // state folder + /ORVANE.journal, the capture journal
};

extern ProgramPaths gPaths;

// The program folder for an executable in that folder: the folder itself when it holds
// Default.cal (a build tree), else where the installation puts the program's files
// relative to its programs (share/orvane beside bin/).
std::string ProgramFolderBeside(const std::string& executableFolder);

// Works out the folders and creates every missing level of the settings and state folders
// (a failure to create them is ignored: every read then gives its default, and the capture
// journal says it is off). A relative $XDG_CONFIG_HOME or $XDG_STATE_HOME counts as unset,
// as the desktop's base-folder rules say.
void InitialisePaths();

// The settings file's keys (see profile_file.h for the semantics). A failed write is not
// reported.
int ReadSettingInt(const char* section, const char* key, int fallback);
std::string ReadSettingText(const char* section, const char* key, const char* fallback,
                            std::size_t size = kPathSize);
void WriteSetting(const char* section, const char* key, const char* value);
void WriteSettingInt(const char* section, const char* key, int value);

}  // namespace orvane
