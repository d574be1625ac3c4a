#pragma once
// Writing an export to a file.

#include "base/shell.h"
#include "exports/export_format.h"

namespace orvane {

// Builds the export and replaces the file whole with it; true on success. The busy pointer
// is up meanwhile, and the status line says what was written. A failure shows why in an
// exclamation box owned by owner and leaves an old file of that name as it was.
bool WriteExportFile(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                     const PlotStyle& style, const char* path, const ExportOptions& options, Owner owner);

}  // namespace orvane
