#pragma once
// The calibration report: a channel's calibration points and its whole 256-entry lookup
// as the program holds them, in a text file for people to read.

#include <cstdint>
#include <span>
#include <string>

#include "data/calibration.h"

namespace orvane {

// The report of channel 0..3, whose table is table, as text with CR LF line ends. It names
// the channel's file from the settings ("Ch1 filename" .. "Ch4 filename"), with the file's
// last change when it exists.
std::string CalibrationReportText(const CalTable& table, int channel, uint32_t now);

// Asks for a file name and writes the report of channel 0..3 of cal there. A cancelled dialog or
// a file that cannot be written is told on the status line only, and leaves nothing under
// the name but what was there before. True when written.
bool WriteCalibrationReport(std::span<const CalTable, kCalChannels> cal, int channel);

}  // namespace orvane
