/*
 * Holds the table of each format's name, extension and file dialog filter, indexed by the
 * ExportFormat value. BuildExport prepares the shared ExportSource once, then dispatches to the
 * text writer of the chosen format.
 */
#include "exports/export_format.h"

#include "exports/export_source.h"
#include "exports/export_writers.h"

namespace orvane {
namespace {

// In the order of ExportFormat.
constexpr ExportFormatInfo kFormats[kExportFormats] = {
    {"GeoJSON", ".geojson", "GeoJSON Files (*.geojson)", "*.geojson"},
    {"KML", ".kml", "KML Files (*.kml)", "*.kml"},
    {"GPX", ".gpx", "GPX Files (*.gpx)", "*.gpx"},
    {"CSV", ".csv", "CSV Files (*.csv)", "*.csv"},
    {"GeoPackage", ".gpkg", "GeoPackage Files (*.gpkg)", "*.gpkg"},
};

// A full store's export is some megabytes; reserving it once spares the copies of growth.
constexpr std::size_t kBytesPerRecord = 640;

}  // namespace

// There is no range check: format must be one of the five enumerators, which index the table in
// order.
const ExportFormatInfo& FormatInfo(ExportFormat format) { return kFormats[static_cast<int>(format)]; }

bool UsesColourChannel(ExportFormat format) {
  return format == ExportFormat::Kml || format == ExportFormat::GeoPackage;
}

int BuildExport(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const PlotStyle& style,
                const ExportOptions& options, std::string& out) {
  ExportSource source;
  PrepareExportSource(survey, source);
  out.clear();
  // A fixed margin on top of the per-record estimate, e.g. 10,000 records reserve 6,400,000 + 4096
  // bytes.
  out.reserve(static_cast<std::size_t>(survey.records.count) * kBytesPerRecord + 4096);
  switch (options.format) {
    case ExportFormat::GeoJson:
      BuildGeoJson(survey, cal, source, out);
      break;
    case ExportFormat::Kml:
      BuildKml(survey, cal, style, source, options.colourChannel, out);
      break;
    case ExportFormat::Gpx:
      BuildGpx(survey, cal, source, out);
      break;
    case ExportFormat::Csv:
      BuildCsv(survey, cal, source, out);
      break;
    // The GeoPackage has no text, so out stays empty; the source is still prepared, so the
    // left-out count is returned as for the others.
    case ExportFormat::GeoPackage:
      break;
  }
  return source.leftOut;
}

}  // namespace orvane
