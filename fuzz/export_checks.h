#pragma once
// An export's text read back, with readers of its own, and held against the survey as it is
// now (gSurvey, gCal): the text is well formed for its format, and every record in it has
// the store's position (degrees with seven decimals, rounded to the nearest), time (ISO 8601
// UTC, absent when the record has none), raw readings and calibrated values (text that reads
// back as the same float, absent when the value is no number). Records come in rising order
// of their numbers; every record whose position is possible (within 90 degrees of latitude
// and 180 of longitude) is there, and none other. A tag's point (KML placemark, GPX
// waypoint) has its record's position and time.

#include <string>
#include <string_view>
#include <vector>

#include "exports/export_format.h"

namespace orvane::fuzz {

struct ExportCounts {
  std::size_t records = 0;    // records in the text
  std::size_t tagPoints = 0;  // KML and GPX: points of tags
};

// Fails the run at the first difference. CSV rows are handed back for further checks.
ExportCounts CheckExportText(ExportFormat format, std::string_view text,
                             std::vector<std::vector<std::string>>* csvRows = nullptr);

// Whether a record's position lies on the globe.
bool PossiblePosition(int record);

}  // namespace orvane::fuzz
