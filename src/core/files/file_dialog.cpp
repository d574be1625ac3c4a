/*
 * Turns a fixed dialog mode or a caller's choice into a shell file-dialog request and copies the
 * chosen path into a caller's buffer. ShowFileDialog fills the request from the mode's row of
 * kModes, while ChooseFileFor builds a one-type request from a FileChoice. Both, like
 * ShowFileDialogFor, end in ShowDialogInto. It appends a default extension in save dialogs,
 * refuses paths that do not fit, and asks again about overwriting when the extension changed the
 * name. It empties the buffer on every failure.
 */
#include "files/file_dialog.h"

#include <cstring>
#include <string>

#include "base/file_names.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/settings_file.h"
#include "files/files_texts.h"
#include "files/text_file.h"

namespace orvane {
namespace {

enum class Filter { Data, Text, Cal };

struct DialogMode {
  bool save;
  const char* title;
  Filter filter;
  const char* extension;  // given to a name chosen without one; nullptr in the open modes
  bool fileMustExist;
  bool pathMustExist;
  bool overwritePrompt;
  bool nameFromBuffer;
};

// In the order of FileDialogMode.
const DialogMode kModes[7] = {
    {false, text::kOpenDataFileTitle, Filter::Data, nullptr, true, true, false, false},
    {true, text::kSaveDataFileTitle, Filter::Data, text::kDataFileExtension, false, false, true, true},
    {true, text::kSaveTextFileTitle, Filter::Text, text::kTextFileExtension, false, false, true, false},
    {false, text::kOpenCalFileTitle, Filter::Cal, nullptr, true, true, false, false},
    {true, text::kSaveCalFileTitle, Filter::Cal, text::kCalFileExtension, false, false, true, true},
    {true, text::kSaveTextFileTitle, Filter::Text, text::kTextFileExtension, false, false, false, false},
    {true, text::kOpenCalFileTitle, Filter::Cal, text::kCalFileExtension, false, true, false, false},
};

// Slot 0 holds the mode's own file type and slot 1 is "All Files" for each of the three filters.
void SetFilters(FileDialogRequest& request, Filter filter) {
  switch (filter) {
    case Filter::Data:
      request.filters[0][0] = text::kDataFilesFilter;
      request.filters[0][1] = text::kDataFilesPattern;
      break;
    case Filter::Text:
      request.filters[0][0] = text::kTextFilesFilter;
      request.filters[0][1] = text::kTextFilesPattern;
      break;
    case Filter::Cal:
      request.filters[0][0] = text::kCalFilesFilter;
      request.filters[0][1] = text::kCalFilesPattern;
      break;
  }
  request.filters[1][0] = text::kAllFilesFilter;
  request.filters[1][1] = text::kAllFilesPattern;
}

// Guards a null buffer and a zero size, so every failure path can call it with whatever the caller
// passed.
void Empty(char* buffer, std::size_t size) {
  if (buffer && size > 0) buffer[0] = '\0';
}

// Shows the dialog and takes the chosen path into the buffer; a save dialog's name without
// an extension gets extension.
bool ShowDialogInto(const FileDialogRequest& request, const char* extension, char* buffer, std::size_t size) {
  const FileDialogResult result = GetShell().ShowFileDialog(request);
  if (!result.confirmed) {
    Empty(buffer, size);
    return false;
  }
  // Open dialogs take the path exactly as chosen; only save dialogs get the extension.
  const std::string path = request.save ? WithDefaultExtension(result.path, extension) : result.path;
  // A path cut to fit the buffer would name another file.
  if (result.fileTitle.empty() || !buffer || path.size() >= size) {
    GetShell().ShowMessage(Owner::Frame, text::kInvalidFileName, Icon::Stop, Buttons::Ok);
    Empty(buffer, size);
    return false;
  }
  // The dialog asked about the name as typed; with its extension it names another file.
  if (path != result.path && request.overwritePrompt && !MayReplaceFile(path, request.owner)) {
    Empty(buffer, size);
    return false;
  }
  // Copies the NUL too; the size check above guarantees it fits.
  std::memcpy(buffer, path.c_str(), path.size() + 1);
  return true;
}

// "*.geojson" gives ".geojson"; a pattern of no one extension gives none.
const char* PatternExtension(const char* pattern) {
  // "*.*" gives nullptr because strpbrk finds the second '*', and "*.a;*.b" gives nullptr for the
  // ';'.
  if (!pattern || pattern[0] != '*' || pattern[1] != '.' || std::strpbrk(pattern + 2, "*?;")) return nullptr;
  return pattern + 1;
}

}  // namespace

std::string WithDefaultExtension(const std::string& path, const char* extension) {
  const std::size_t start = path.find_last_of('/') + 1;  // npos + 1 is 0
  // start equal to the size means an empty path or one ending in '/', so there is no file name to
  // extend.
  if (!extension || start == path.size()) return path;
  // A leading dot makes a hidden file, not an extension.
  if (path.find('.', start + 1) != std::string::npos) return path;
  return path + extension;
}

// Names written on other systems may separate folders with "\".
void SplitInitialName(const std::string& name, FileDialogRequest& request) {
  const auto cut = name.find_last_of("/\\");
  if (cut == std::string::npos) {
    request.initialFile = name;
    return;
  }
  request.initialFile = name.substr(cut + 1);
  // A cut at 0 ("/file") keeps "/" as the folder rather than an empty one; "a\\b" gives folder "a"
  // and file "b".
  request.initialFolder = name.substr(0, cut == 0 ? 1 : cut);
}

bool ShowFileDialog(Owner owner, char* buffer, std::size_t size, FileDialogMode mode) {
  // FileDialogMode starts at 1, so OpenData..NewCal map to rows 0..6 of kModes; any other value
  // shows no dialog.
  const int index = static_cast<int>(mode) - static_cast<int>(FileDialogMode::OpenData);
  if (index < 0 || index >= 7) {
    Empty(buffer, size);
    return false;
  }
  const DialogMode& m = kModes[index];
  FileDialogRequest request;
  request.owner = owner;
  request.save = m.save;
  request.title = m.title;
  SetFilters(request, m.filter);
  request.hideReadOnly = true;
  request.pathMustExist = m.pathMustExist;
  request.fileMustExist = m.fileMustExist;
  request.overwritePrompt = m.overwritePrompt;
  if (m.nameFromBuffer && buffer && size > 0)
    SplitInitialName(std::string(buffer, strnlen(buffer, size)), request);
  return ShowDialogInto(request, m.extension, buffer, size);
}

bool ChooseFileFor(Owner owner, const FileChoice& choice, std::string& path) {
  FileDialogRequest request;
  request.owner = owner;
  request.save = choice.save;
  request.title = choice.title;
  request.filters[0][0] = choice.filter;
  request.filters[0][1] = choice.pattern;
  request.filters[1][0] = text::kAllFilesFilter;
  request.filters[1][1] = text::kAllFilesPattern;
  request.pathMustExist = true;
  // A save dialog only needs an existing folder; an open dialog needs an existing file.
  request.fileMustExist = !choice.save;
  SplitInitialName(path, request);
  char chosen[kPathSize] = "";
  // On failure path is left unchanged, because it is assigned only after ShowDialogInto succeeds.
  if (!ShowDialogInto(request, PatternExtension(choice.pattern), chosen, sizeof chosen)) return false;
  path = chosen;
  return true;
}

bool MayReplaceFile(const std::string& path, Owner owner) {
  if (!FileExists(path)) return true;
  const std::string question = MessageText(text::kAskOverwrite, DisplayFileName(path).c_str());
  return GetShell().ShowMessage(owner, question, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

bool ConfirmOutputFile(const std::string& path, Owner owner) {
  // An empty path also has no non-blank character and is refused.
  if (path.find_first_not_of(" \t") == std::string::npos) {
    GetShell().ShowMessage(owner, text::kNoFileNameSpecified, Icon::Stop, Buttons::Ok);
    return false;
  }
  return MayReplaceFile(path, owner);
}

bool ShowFileDialogFor(const FileDialogRequest& request, char* buffer, std::size_t size) {
  // With no extension the path is never changed, so the second overwrite question in
  // ShowDialogInto never arises.
  return ShowDialogInto(request, nullptr, buffer, size);
}

}  // namespace orvane
