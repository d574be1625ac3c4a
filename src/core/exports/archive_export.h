#pragma once
// The survey as a GeoPackage for GIS tools, alone in its file or added to an archive of many,
// with the QGIS style of the Plot's colours stored in it and written beside it
// (exports/gpkg_archive.h, exports/archive_style.h).

#include <cstdint>
#include <string>

#include "data/calibration.h"
#include "data/survey.h"
#include "exports/gpkg_archive.h"
#include "views/plot_style.h"

namespace orvane {

struct ArchiveSources {
  const Survey& survey;
  std::span<const CalTable, kCalChannels> cal;
  const PlotStyle& style;  // the power breaks and colours
  int32_t colourChannel;   // 0..3 or kPlotChannelBest: what the style colours points by
};

// Replaces the file whole with the survey, and its style file beside it. False with why in
// error. leftOut: the records left out for their impossible positions.
bool ExportGeoPackage(const std::string& path, const ArchiveSources& from, int& leftOut, std::string& error);

struct ArchiveCounts {
  int records = 0;  // records and tags that go in (when the survey is added)
  int tags = 0;
  int leftOut = 0;  // records left out for their impossible positions
};

// Adds the survey to the archive, unless it holds it already; then an archive without a
// style file beside it gets one. Failed: error says what went wrong, the archive or the
// style file.
ArchiveAdd MergeIntoArchive(const std::string& path, const ArchiveSources& from, ArchiveCounts& counts,
                            std::string& error);

}  // namespace orvane
