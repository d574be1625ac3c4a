#pragma once
// The one routine through which the user chooses a file: the standard open or save
// dialog in one of seven modes.

#include <cstddef>
#include <string>

#include "base/shell.h"

namespace orvane {

enum class FileDialogMode {
  OpenData = 1,
  SaveData,
  SaveText,
  OpenCal,
  SaveCal,
  SelectText,  // no overwrite question: the caller asks later
  NewCal,
};

// True with the chosen full path in the buffer; false with the buffer emptied when the
// dialog was cancelled, the name is unusable or does not fit the buffer, or the mode is
// none of the seven (then no dialog is shown). SaveData and SaveCal propose the name the
// buffer holds. In a save mode a name chosen without an extension gets the mode's (".DAT",
// ".txt", ".cal"), and where the mode asks before it overwrites, an existing file of the
// name so made is replaced only when the user agrees.
bool ShowFileDialog(Owner owner, char* buffer, std::size_t size, FileDialogMode mode);

// The same for a dialog of the caller's own making (files the seven modes do not cover):
// shows it, and takes the chosen path into the buffer under the same rules.
bool ShowFileDialogFor(const FileDialogRequest& request, char* buffer, std::size_t size);

// The file dialog of a Select button: one type of file and "All Files (*.*)", opening at
// the path the dialog's edit holds (its folder and name); the chosen path replaces it. A
// save dialog needs an existing folder, an open dialog an existing file; in a save dialog a
// name without an extension gets the pattern's ("*.kml": ".kml").
struct FileChoice {
  bool save;
  const char* title;
  const char* filter;   // description, e.g. "GeoJSON Files (*.geojson)"
  const char* pattern;  // e.g. "*.geojson"
};
bool ChooseFileFor(Owner owner, const FileChoice& choice, std::string& path);

// The path with extension (with its dot) appended when its file name has none; a dot that
// starts the name (a hidden file) is no extension. Unchanged when extension is nullptr.
std::string WithDefaultExtension(const std::string& path, const char* extension);

// An existing file is replaced only when the user agrees ("File NAME\nalready exists.\n
// Overwrite?", Yes and No); the box is owned by owner. True when the file may be written.
bool MayReplaceFile(const std::string& path, Owner owner);

// A file named for writing in a dialog's edit: a name of blanks only is refused ("No
// filename specified", stop icon) and an existing file is replaced only when the user
// agrees; the boxes are owned by owner. True when the file may be written.
bool ConfirmOutputFile(const std::string& path, Owner owner);

// Proposes a name in the request: its folder (with "/" or "\\" as separator) opens, its file
// name stands in the name field.
void SplitInitialName(const std::string& name, FileDialogRequest& request);

}  // namespace orvane
