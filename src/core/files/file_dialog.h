#pragma once
// The one routine through which the user chooses a file: the standard open or save
// dialog in one of seven modes.

#include <cstddef>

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
// buffer holds.
bool ShowFileDialog(Owner owner, char* buffer, std::size_t size, FileDialogMode mode);

}  // namespace orvane
