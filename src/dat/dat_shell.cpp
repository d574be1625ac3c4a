/*
 * Sends every core message to standard error as one prefixed line and answers each question at
 * once.
 */
#include "dat/dat_shell.h"

#include <string>

namespace orvane::dat {

void PrintError(std::FILE* err, const std::string& text) {
  std::string line = text;
  for (char& c : line) {
    if (c == '\n') c = ' ';
  }
  std::fprintf(err, "orvane-dat: %s\n", line.c_str());
}

// Yes/No questions get No; every other kind of box returns Ok.
Answer DatShell::ShowMessage(Owner, const std::string& text, Icon, Buttons buttons) {
  PrintError(err_, text);
  return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
}

void DatShell::PostMessage(Owner, const std::string& text, Icon) { PrintError(err_, text); }

}  // namespace orvane::dat
