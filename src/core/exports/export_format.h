#pragma once
// The survey exported for GIS tools and spreadsheets: GeoJSON, KML for Google Earth, GPX and
// CSV, each built whole in memory from the record store, the tags and the calibration; and a
// GeoPackage, a database GDAL writes (exports/archive_export.h).

#include <cstdint>
#include <span>
#include <string>

#include "data/calibration.h"
#include "data/survey.h"
#include "views/plot_style.h"

namespace orvane {

enum class ExportFormat { GeoJson, Kml, Gpx, Csv, GeoPackage };
constexpr int kExportFormats = 5;
constexpr int kTextExportFormats = 4;  // the first four: those BuildExport builds

struct ExportFormatInfo {
  const char* name;       // as the dialog and orvane-dat name it
  const char* extension;  // with its dot
  const char* filter;     // for the file dialog
  const char* pattern;
};

const ExportFormatInfo& FormatInfo(ExportFormat format);

struct ExportOptions {
  ExportFormat format = ExportFormat::GeoJson;
  // KML and GeoPackage: the channel whose value picks each placemark's (each point's)
  // colour, 0 to 3, or the Plot's "Best" choice (kPlotChannelBest). "All" has four colours
  // to a record, which a placemark cannot show.
  int32_t colourChannel = 0;
};

// The formats whose colours follow the colour channel.
bool UsesColourChannel(ExportFormat format);

// The whole file's text, replacing out's contents, for a text format (the GeoPackage has
// none: out is left empty). Returns how many records were left out for their impossible
// positions.
int BuildExport(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const PlotStyle& style,
                const ExportOptions& options, std::string& out);

}  // namespace orvane
