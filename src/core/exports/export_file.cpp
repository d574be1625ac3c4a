#include "exports/export_file.h"

#include <string>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/survey.h"
#include "exports/archive_export.h"
#include "exports/exports_texts.h"
#include "views/view_state.h"

namespace orvane {
namespace {

// The GeoPackage is a database GDAL writes, not a text; what went wrong is GDAL's to say.
bool WriteGeoPackageFile(const char* path, const ExportOptions& options, Owner owner, int& leftOut) {
  std::string error;
  if (ExportGeoPackage(path, {gSurvey, gCal, gViews.plotStyle, options.colourChannel}, leftOut, error))
    return true;
  GetShell().ShowMessage(owner, MessageText(text::kExportArchiveError, path, error.c_str()),
                         Icon::Exclamation, Buttons::Ok);
  return false;
}

bool WriteTextFile(const char* path, const ExportOptions& options, Owner owner, int& leftOut) {
  std::string contents;
  leftOut = BuildExport(options, contents);
  if (ReplaceFileWhole(path, contents.data(), contents.size())) return true;
  GetShell().ShowMessage(owner, MessageText(text::kExportWriteError, path), Icon::Exclamation, Buttons::Ok);
  return false;
}

}  // namespace

bool WriteExportFile(const char* path, const ExportOptions& options, Owner owner) {
  BusyGuard busy;
  StatusMessage(text::kExporting, DisplayFileName(path).c_str());
  int leftOut = 0;
  const bool written = options.format == ExportFormat::GeoPackage
                           ? WriteGeoPackageFile(path, options, owner, leftOut)
                           : WriteTextFile(path, options, owner, leftOut);
  if (!written) return false;
  std::string status =
      MessageText(text::kExported, gSurvey.records.count - leftOut, DisplayFileName(path).c_str());
  if (leftOut > 0) status += "; " + MessageText(text::kExportLeftOut, leftOut);
  StatusMessage("%s", status.c_str());
  return true;
}

}  // namespace orvane
