/*
 * Frame-owned file message boxes: an exclamation with OK, or a Yes/No question that is true for
 * Yes.
 */
#include "files/file_messages.h"

namespace orvane {

void ShowFileError(const std::string& text) {
  GetShell().ShowMessage(Owner::Frame, text, Icon::Exclamation, Buttons::Ok);
}

bool AskFrame(const std::string& text) {
  return GetShell().ShowMessage(Owner::Frame, text, Icon::Question, Buttons::YesNo) == Answer::Yes;
}

}  // namespace orvane
