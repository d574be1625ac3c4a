/*
 * Reads and writes calibration point tables in a fixed little-endian layout: the header text, a
 * 32-bit point count, then 8-byte points holding a power byte, three padding bytes and a float
 * value. ReadCalFile reads the file into a stack image and parses it into a CalFile without
 * touching shared state. LoadCalFile copies a parsed table into the global gCal. WriteCalFile and
 * WriteCalPoints build the same layout and replace the file through AtomicFile.
 * LoadStartupCalibration goes over every channel at start-up, falls back to the default table when
 * a load fails, and then rebuilds that channel's lookup.
 */
#include "files/cal_file.h"

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/regular_file.h"
#include "base/status_line.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "files/byte_order.h"
#include "files/file_messages.h"
#include "files/files_texts.h"

namespace orvane {
namespace {

// The count sits right after the 25-byte header, at offset 25, and the points start at offset 29.
constexpr int kCountOffset = kCalHeaderSize;
constexpr int kPointsOffset = kCalHeaderSize + 4;

// Checks the whole file image before anything is taken from it, so a refused file leaves
// the table as it was. Bytes after the last point are not looked at.
bool ParseCalImage(const uint8_t* image, std::size_t size, CalPoint* points, int32_t& parsedCount) {
  // A file shorter than 29 bytes cannot even hold the header and the count.
  if (size < static_cast<std::size_t>(kPointsOffset)) return false;
  if (std::memcmp(image, text::kCalFileHeader, kCalHeaderSize) != 0) return false;
  const int32_t count = GetLe32Signed(image + kCountOffset);
  // The count is range-checked before it is multiplied, so count * kCalPointSize stays within
  // kCalFileMaxSize.
  if (count < 0 || count > kCalCapacity) return false;
  if (size < static_cast<std::size_t>(kPointsOffset + count * kCalPointSize)) return false;
  for (int k = 0; k < count; ++k) {
    const uint8_t* p = image + kPointsOffset + k * kCalPointSize;
    points[k].power = p[0];
    // The padding bytes are kept, so reading a file and writing it back reproduces them.
    std::memcpy(points[k].padding, p + 1, 3);
    points[k].value = GetLeFloat(p + 4);
  }
  // parsedCount is set only once every check has passed.
  parsedCount = count;
  return true;
}

}  // namespace

CalFile ReadCalFile(const char* path) {
  CalFile file;
  uint8_t image[kCalFileMaxSize];
  std::size_t size = 0;
  const FileRead read = ReadFileStart(path, "calibration file", image, sizeof image, size);
  file.error = read.error;
  // For Missing and CannotOpen the outcome keeps its default of CannotOpen, and only the error
  // code is filled in.
  if (read.outcome == ReadOutcome::Missing || read.outcome == ReadOutcome::CannotOpen) return file;
  // A read that failed part-way is judged by the bytes it got, as a short file is.
  file.outcome =
      ParseCalImage(image, size, file.points, file.count) ? CalFileRead::Read : CalFileRead::IncorrectFormat;
  return file;
}

bool LoadCalFile(const char* path, int channel) {
  if (channel < 0 || channel >= kCalChannels) return false;
  const CalFile file = ReadCalFile(path);
  // A missing file also arrives here as CannotOpen, so it too shows an error and returns false.
  if (file.outcome == CalFileRead::CannotOpen) {
    ShowFileError(MessageText(text::kCalOpenReadError, path));
    return false;
  }
  // The busy pointer and the status text appear only once the file has been opened.
  BusyGuard busy;
  StatusMessage(text::kCalReading, DisplayFileName(path).c_str());
  if (file.outcome == CalFileRead::IncorrectFormat) {
    ShowFileError(MessageText(text::kCalIncorrectFormat, path));
    return false;
  }
  CalTable& table = gCal[channel];
  // Only file.count points are copied; entries past that count keep their old contents, and
  // table.count bounds what is used.
  std::memcpy(table.points, file.points, file.count * sizeof(CalPoint));
  table.count = file.count;
  StatusMessage(text::kCalRead, DisplayFileName(path).c_str());
  return true;
}

bool WriteCalFile(const char* path, int channel) {
  if (channel < 0 || channel >= kCalChannels) return false;
  const CalTable& table = gCal[channel];
  return WriteCalPoints(path, table.points, table.count);
}

bool WriteCalPoints(const char* path, const CalPoint* points, int count) {
  AtomicFile out;
  if (!BeginReplaceFile(out, path)) {
    ShowFileError(MessageText(text::kCalOpenWriteError, path));
    return false;
  }
  BusyGuard busy;
  StatusMessage(text::kCalWriting, DisplayFileName(path).c_str());
  // Clamps the count to 0..kCalCapacity so the image buffer cannot overflow; a negative count
  // writes only the header and a count of 0.
  count = count < 0 ? 0 : count > kCalCapacity ? kCalCapacity : count;
  uint8_t image[kCalFileMaxSize];
  std::memcpy(image, text::kCalFileHeader, kCalHeaderSize);
  PutLe32(image + kCountOffset, static_cast<uint32_t>(count));
  for (int k = 0; k < count; ++k) {
    uint8_t* p = image + kPointsOffset + k * kCalPointSize;
    p[0] = points[k].power;
    std::memcpy(p + 1, points[k].padding, 3);
    PutLeFloat(p + 4, points[k].value);
  }
  // The file length is 29 + 8 × count bytes: 10 points give 109 bytes.
  if (!FinishReplaceFile(out, image, kPointsOffset + count * kCalPointSize)) {
    ShowFileError(MessageText(text::kCalWriteError, path));
    return false;
  }
  StatusMessage(text::kCalWritten, DisplayFileName(path).c_str());
  return true;
}

void LoadStartupCalibration() {
  for (int channel = 0; channel < kCalChannels; ++channel) {
    std::string name = ReadSettingText(keys::kCalibration, keys::kChannelFileName[channel], "", kPathSize);
    // An empty setting means Default.cal in the program folder.
    if (name.empty()) name = gPaths.programFolder + "/" + kDefaultCalibrationName;
    // A failed load installs the default table; either way, BuildCalLookup then rebuilds the
    // lookup from whichever table is now in place.
    if (!LoadCalFile(name.c_str(), channel)) InstallDefaultCalTable(channel);
    BuildCalLookup(channel);
  }
}

}  // namespace orvane
