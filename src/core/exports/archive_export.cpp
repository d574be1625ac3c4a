/*
 * Writes the survey to a GeoPackage, or merges it into an archive. Each path first prepares an
 * export source, then builds a style from the chosen colour channel and writes that style beside
 * the output file. The left-out counts are returned through the out-parameters even when writing
 * fails.
 */
#include "exports/archive_export.h"

#include "base/atomic_file.h"
#include "base/file_names.h"
#include "exports/archive_style.h"
#include "exports/export_source.h"
#include "exports/exports_texts.h"

namespace orvane {
namespace {

std::string StyleFor(const ExportSource& source, const ArchiveSources& from) {
  const int32_t channel = from.colourChannel;
  // A channel outside 0..3, such as 6 for the best of the four, titles the style with the
  // best-choice text.
  const std::string title =
      channel >= 0 && channel < kChannels ? source.channelName[channel] : text::kExportBestChoice;
  return ArchiveStyleQml(from.style, channel, title);
}

bool WriteStyleFile(const std::string& archive, const std::string& qml, std::string& error) {
  const std::string path = ArchiveStylePath(archive);
  if (ReplaceFileWhole(path, qml.data(), qml.size())) return true;
  error = "cannot write the style file '" + path + "'";
  return false;
}

}  // namespace

bool ExportGeoPackage(const std::string& path, const ArchiveSources& from, int& leftOut, std::string& error) {
  ExportSource source;
  PrepareExportSource(from.survey, source);
  leftOut = source.leftOut;
  const std::string qml = StyleFor(source, from);
  // The style file is written only after the GeoPackage succeeds; a failure in either step fills
  // error.
  return WriteGeoPackage(path, {from.survey, from.cal, source, qml, TagStyleQml()}, error) &&
         WriteStyleFile(path, qml, error);
}

ArchiveAdd MergeIntoArchive(const std::string& path, const ArchiveSources& from, ArchiveCounts& counts,
                            std::string& error) {
  ExportSource source;
  PrepareExportSource(from.survey, source);
  counts = {static_cast<int>(source.records.size()), static_cast<int>(source.tagOrder.size()),
            source.leftOut};
  // An empty source returns before the archive is touched, with the counts already set.
  if (source.records.empty()) return ArchiveAdd::NoRecords;
  const std::string qml = StyleFor(source, from);
  const ArchiveAdd added = AddToArchive(path, {from.survey, from.cal, source, qml, TagStyleQml()}, error);
  // An existing style file is kept unchanged. A new one is written only when none exists, and a
  // failure to write it turns the result into Failed.
  if (added == ArchiveAdd::Failed || FileExists(ArchiveStylePath(path))) return added;
  return WriteStyleFile(path, qml, error) ? added : ArchiveAdd::Failed;
}

}  // namespace orvane
