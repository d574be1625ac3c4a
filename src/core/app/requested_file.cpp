#include "app/requested_file.h"

#include <cstdio>
#include <cstring>

#include "app/app_texts.h"
#include "app/frame_commands.h"
#include "app/frame_menu.h"
#include "app/menu_state.h"
#include "base/status_line.h"

namespace orvane {

namespace {

RequestedFile gRequestedFile{};

}  // namespace

const RequestedFile& RequestedFileState() { return gRequestedFile; }

void RequestDataFile(const char* path) {
  std::snprintf(gRequestedFile.path, sizeof gRequestedFile.path, "%s", path);
  gRequestedFile.waiting = true;
}

void OpenRequestedFile() {
  if (!gRequestedFile.startupOver || !gRequestedFile.waiting) return;
  gRequestedFile.waiting = false;
  if (!MenuEntryEnabled(CMD_OPEN)) {
    StatusMessage("%s", text::kCannotOpenWhileRecording);
    return;
  }
  // The question below lets the user interface turn, and a later start may name another
  // file meanwhile; that one waits for its own turn.
  char path[kRequestedPathSize];
  std::memcpy(path, gRequestedFile.path, sizeof path);
  if (AskToSave() == SaveAnswer::NotSaved) return;
  OpenDataFile(path);
}

void StartupBegins() { gRequestedFile.startupOver = false; }

void StartupOver() {
  gRequestedFile.startupOver = true;
  OpenRequestedFile();
}

void ResetRequestedFile() { gRequestedFile = RequestedFile{}; }

}  // namespace orvane
