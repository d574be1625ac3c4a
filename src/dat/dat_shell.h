#pragma once
// The shell of orvane-dat: every message the core would show in a box goes to standard
// error as one line, and every question is answered No, so a batch never waits for a
// person and nothing the program would have asked about is changed.

#include <cstdio>

#include "base/shell.h"

namespace orvane::dat {

class DatShell final : public NullShell {
 public:
  explicit DatShell(std::FILE* err) : err_(err) {}
  Answer ShowMessage(Owner owner, const std::string& text, Icon icon, Buttons buttons) override;
  void PostMessage(Owner owner, const std::string& text, Icon icon) override;

 private:
  std::FILE* err_;
};

// "orvane-dat: " and the text on one line: its line breaks become spaces.
void PrintError(std::FILE* err, const std::string& text);

}  // namespace orvane::dat
