#pragma once
// The survey as a GeoPackage (SQLite), which GIS tools such as QGIS open as they find it.
// Layer "records": a point (WGS84) a record, with the columns every export has, typed, and
// the survey's id and recording start; layer "tags": a point a text tag, at its record. An
// archive holds many surveys, each once, each added in one transaction. Only this module
// sees GDAL.

#include <string>

#include "data/calibration.h"
#include "data/survey.h"
#include "exports/export_source.h"

namespace orvane {

// What a survey is written from.
struct ArchiveInput {
  const Survey& survey;
  std::span<const CalTable, kCalChannels> cal;  // the calibrations whose lookups give the values
  const ExportSource& source;      // prepared from the survey
  const std::string& recordStyle;  // the layers' default styles (QML), stored when the file is made
  const std::string& tagStyle;
};

// Replaces the file whole with a GeoPackage of the one survey. False with why in error; an
// old file of that name is then left as it was.
bool WriteGeoPackage(const std::string& path, const ArchiveInput& input, std::string& error);

// NoRecords: the survey has no record a map can place, so the archive could not tell it
// again; nothing is written.
enum class ArchiveAdd { Added, AlreadyHeld, NoRecords, Failed };

// Adds the survey to the GeoPackage, creating it when missing, unless a survey of the same
// id is there already. A failure (error says why) leaves the archive as it was.
ArchiveAdd AddToArchive(const std::string& path, const ArchiveInput& input, std::string& error);

}  // namespace orvane
