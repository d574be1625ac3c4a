#pragma once
// Data files (.DAT): one survey, its recording header, channel names, records and text
// tags. Written as version 1.4; versions 1.0 to 1.4 are read.

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/regular_file.h"

namespace orvane {

constexpr int kDataHeaderSize = 26;       // "[ORVANE - data file v1.x]" and a NUL
constexpr int kDataTrailerSize = 6;       // "[End]" and a NUL
constexpr int kDataRecordSize = 18;       // versions 1.3 and 1.4
constexpr int kDataShortRecordSize = 14;  // versions 1.0 to 1.2: no time
constexpr int kDataTagSize = 55;
// The recording header (start time, intervals, distance mode, input channel) and the
// calibration file names, after the header line.
constexpr int kDataHeaderFieldsSize = 15 + 4 * 260;
constexpr int kDataFixedSize =
    kDataHeaderSize + kDataHeaderFieldsSize + 4 * 32 + 4 + 4 + kDataTrailerSize;  // 1223
constexpr std::size_t kDataFileMaxSize = kDataFixedSize + 16000 * kDataRecordSize + 1000 * kDataTagSize;

// Writes the store as a version 1.4 file, replacing the file whole; true on success. On
// failure the previous file is intact and a message box says the data was not saved.
// Clearing STATE_CHANGED is the caller's.
bool WriteDataFile(const char* path);

// The recording header and the calibration file names as a version 1.4 file holds them;
// returns their size, kDataHeaderFieldsSize.
std::size_t PutDataHeaderFields(uint8_t* out);

// Record i of the store as the 18 bytes a version 1.3 or 1.4 file holds, and back.
void PutDataRecord(uint8_t* out, int32_t i);
void TakeDataRecord(const uint8_t* record, int32_t i);

// The version a data file's header line names: 0 for 1.0 up to 4 for 1.4; -1 when the file
// cannot be read or its first bytes name none.
int DataFileVersion(const char* path);

enum class DataFileRead {
  Failed,     // unreadable or not a data file: nothing changed
  Corrupted,  // damaged: the survey emptied (EmptySurvey) and no calibration file names left
  Damaged,    // DamagedFile::Report: damaged after whole records, left as Corrupted leaves
              // it; the caller decides whether to read them
  Read,
  CutShort,  // a 1.0 or 1.1 file, which has no trailer, that ends inside its records:
             // read as far as its whole records go
  Salvaged,  // DamagedFile::ReadWholeRecords: the whole records before the damage were read
};

// What a read does with a 1.2 to 1.4 file that ends inside its records or tags, or whose
// trailer is wrong, after at least one whole record. Other damage is always Corrupted.
enum class DamagedFile {
  Refuse,            // Corrupted, as any damage
  Report,            // Damaged, with the number of whole records
  ReadWholeRecords,  // Salvaged: the whole records and the whole tags that name them
};

struct DataFileResult {
  DataFileRead outcome = DataFileRead::Failed;
  FileRead file;             // whether its bytes could be read; Failed with file.ok(): not a data file
  int version = -1;          // 0..4 for 1.0..1.4, as its header line names it
  int32_t wholeRecords = 0;  // the whole records before any damage; 0 when Corrupted
  // The VSX3300 input channel a 1.1 or later file was recorded with, for the accessory
  // settings to take; the survey's header holds it (and, from a 1.0 file, the current one).
  std::optional<int16_t> inputChannel;
  // The calibration files the header names are in gSurvey.header.calFile.
};

// Reads a version 1.0 to 1.4 file into the survey (records, tags, channel names, recording
// header with the calibration file names). Nothing is shown or asked, and the accessory
// settings are left as they are: what the file holds for them is in the result.
DataFileResult ReadDataFile(const char* path, DamagedFile damaged = DamagedFile::Refuse);

}  // namespace orvane
