#pragma once
// A stored record's values as a line of text, as the listing text file and the printed
// listing both write them: latitude, longitude, the four calibrated readings and the
// input number when the record has one, each after a gap.

#include <span>
#include <string>
#include <string_view>

#include "data/calibration.h"
#include "data/display_format.h"
#include "data/survey.h"

namespace orvane {

// Appends the values of record (an index into the survey's store) in the format, the gap
// between them, the readings calibrated by cal.
void AppendRecordValues(std::string& out, const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                        int record, const DisplayFormat& format, std::string_view gap);

}  // namespace orvane
