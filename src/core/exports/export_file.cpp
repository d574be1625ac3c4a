#include "exports/export_file.h"

#include <string>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "exports/exports_texts.h"

namespace orvane {

bool WriteExportFile(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                     const PlotStyle& style, const char* path, const ExportOptions& options, Owner owner) {
  BusyGuard busy;
  StatusMessage(text::kExporting, DisplayFileName(path).c_str());
  std::string contents;
  const int leftOut = BuildExport(survey, cal, style, options, contents);
  if (!ReplaceFileWhole(path, contents.data(), contents.size())) {
    GetShell().ShowMessage(owner, MessageText(text::kExportWriteError, path), Icon::Exclamation, Buttons::Ok);
    return false;
  }
  std::string status =
      MessageText(text::kExported, survey.records.count - leftOut, DisplayFileName(path).c_str());
  if (leftOut > 0) status += "; " + MessageText(text::kExportLeftOut, leftOut);
  StatusMessage("%s", status.c_str());
  return true;
}

}  // namespace orvane
