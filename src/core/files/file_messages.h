#pragma once
// Message boxes of the file routines: owned by the frame, titled by the shell.

#include <string>

#include "base/message_text.h"
#include "base/shell.h"

namespace orvane {

// An exclamation box with an OK button.
void ShowFileError(const std::string& text);

// A question box with Yes and No; true for Yes.
bool AskFrame(const std::string& text);

}  // namespace orvane
