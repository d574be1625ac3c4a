#pragma once
// The one routine through which the user chooses a file: the standard open or save
// dialog in one of seven modes.

#include <cstddef>

#include "app/shell.h"

namespace orvane {

constexpr int kFileDialogOpenData = 1;
constexpr int kFileDialogSaveData = 2;
constexpr int kFileDialogSaveText = 3;
constexpr int kFileDialogOpenCal = 4;
constexpr int kFileDialogSaveCal = 5;
constexpr int kFileDialogSelectText = 6;  // no overwrite question: the caller asks later
constexpr int kFileDialogNewCal = 7;

// 1 with the chosen full path in the buffer; 0 with the buffer emptied when the dialog
// was cancelled, the name is unusable or does not fit the buffer, or the mode is not
// 1..7 (then no dialog is shown). Modes 2 and 5 propose the name the buffer holds.
int ShowFileDialog(Owner owner, char* buffer, std::size_t size, int mode);

}  // namespace orvane
