#pragma once
// Calibration files (.CAL): the 25-byte header text, a signed 32-bit point count and the
// points, 8 bytes each, little-endian; 29 + 8 x count bytes, no trailer.

#include <cstdint>

#include "data/calibration.h"

namespace orvane {

constexpr int kCalHeaderSize = 25;  // 24 characters and a NUL
constexpr int kCalPointSize = 8;
constexpr int kCalFileMaxSize = kCalHeaderSize + 4 + 256 * kCalPointSize;

enum class CalFileRead {
  Read,
  CannotOpen,       // error says why
  IncorrectFormat,  // the wrong header, a count outside 0..256 or fewer points than its count
};

struct CalFile {
  CalFileRead outcome = CalFileRead::CannotOpen;
  int error = 0;
  int32_t count = 0;
  CalPoint points[kCalCapacity];
};

// The points of a calibration file; nothing is shown or changed.
CalFile ReadCalFile(const char* path);

// Replaces the channel's point list from the file; true on success. A file that cannot be
// read leaves the list unchanged and shows why. The lookup is not rebuilt.
bool LoadCalFile(const char* path, int channel);

// Writes the channel's point list, replacing the file whole; true on success.
bool WriteCalFile(const char* path, int channel);

// Writes count points (0..256) as a calibration file, replacing it whole; true on success.
// A file that cannot be replaced is left as it was, and the reason shown.
bool WriteCalPoints(const char* path, const CalPoint* points, int count);

// The start-up step: each channel's file from the settings ("Calibration" "ChN filename",
// empty meaning Default.cal in the program folder), the default table where it cannot be
// read, then the lookup.
void LoadStartupCalibration();

}  // namespace orvane
