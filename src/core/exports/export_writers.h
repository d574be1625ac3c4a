#pragma once
// One builder per format, each appending the whole file's text to out.

#include <cstdint>
#include <string>

#include "exports/export_source.h"

namespace orvane {

void BuildGeoJson(const ExportSource& source, std::string& out);
void BuildKml(const ExportSource& source, int32_t colourChannel, std::string& out);
void BuildGpx(const ExportSource& source, std::string& out);
void BuildCsv(const ExportSource& source, std::string& out);

}  // namespace orvane
