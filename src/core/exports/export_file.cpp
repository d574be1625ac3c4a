/*
 * Writes one export to disk while the busy pointer is up and the status line names the file.
 * WriteExportFile bundles the survey, calibration and style into ArchiveSources. It sends a
 * GeoPackage to GDAL through ExportGeoPackage, and every text format through BuildExport and
 * ReplaceFileWhole. Each path shows its own failure in a message box and reports the records left
 * out through leftOut, which the final status line counts.
 */
#include "exports/export_file.h"

#include <string>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "exports/archive_export.h"
#include "exports/exports_texts.h"

namespace orvane {
namespace {

// The GeoPackage is a database GDAL writes, not a text; what went wrong is GDAL's to say.
bool WriteGeoPackageFile(const ArchiveSources& from, const char* path, Owner owner, int& leftOut) {
  std::string error;
  // ExportGeoPackage fills error itself; the message shows it together with the path.
  if (ExportGeoPackage(path, from, leftOut, error))
    return true;
  GetShell().ShowMessage(owner, MessageText(text::kExportArchiveError, path, error.c_str()),
                         Icon::Exclamation, Buttons::Ok);
  return false;
}

bool WriteTextFile(const ArchiveSources& from, const char* path, const ExportOptions& options, Owner owner,
                   int& leftOut) {
  std::string contents;
  // The whole text is built in memory before the file is touched, and the left-out count comes
  // from the same build.
  leftOut = BuildExport(from.survey, from.cal, from.style, options, contents);
  if (ReplaceFileWhole(path, contents.data(), contents.size())) return true;
  GetShell().ShowMessage(owner, MessageText(text::kExportWriteError, path), Icon::Exclamation, Buttons::Ok);
  return false;
}

}  // namespace

bool WriteExportFile(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                     const PlotStyle& style, const char* path, const ExportOptions& options, Owner owner) {
  BusyGuard busy;
  StatusMessage(text::kExporting, DisplayFileName(path).c_str());
  const ArchiveSources from{survey, cal, style, options.colourChannel};
  int leftOut = 0;
  const bool written = options.format == ExportFormat::GeoPackage
                           ? WriteGeoPackageFile(from, path, owner, leftOut)
                           : WriteTextFile(from, path, options, owner, leftOut);
  if (!written) return false;
  std::string status =
      MessageText(text::kExported, survey.records.count - leftOut, DisplayFileName(path).c_str());
  if (leftOut > 0) status += "; " + MessageText(text::kExportLeftOut, leftOut);
  StatusMessage("%s", status.c_str());
  return true;
}

}  // namespace orvane
