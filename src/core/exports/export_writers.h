#pragma once
// One builder per format, each appending the whole file's text to out.

#include <cstdint>
#include <string>

#include "exports/export_source.h"
#include "views/plot_style.h"

namespace orvane {

// Each reads the survey, the calibration and, for KML, the Plot's breaks and colours only
// through its arguments. source is PrepareExportSource's of the same survey.
void BuildGeoJson(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                  const ExportSource& source, std::string& out);
void BuildKml(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const PlotStyle& style,
              const ExportSource& source, int32_t colourChannel, std::string& out);
void BuildGpx(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source,
              std::string& out);
void BuildCsv(const Survey& survey, std::span<const CalTable, kCalChannels> cal, const ExportSource& source,
              std::string& out);

}  // namespace orvane
