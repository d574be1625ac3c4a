#pragma once
// Data files (.DAT): one survey, its recording header, channel names, records and text
// tags. Written as version 1.4; versions 1.0 to 1.4 are read.

#include <cstddef>
#include <cstdint>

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
              // it but without a message; the caller decides whether to read them
  Read,
  CutShort,  // a 1.0 or 1.1 file, which has no trailer, that ends inside its records:
             // read as far as its whole records go
  Salvaged,  // DamagedFile::ReadWholeRecords: the whole records before the damage were read
};

// What a read does with a 1.2 to 1.4 file that ends inside its records or tags, or whose
// trailer is wrong, after at least one whole record. Other damage is always Corrupted.
enum class DamagedFile {
  Refuse,            // "File corrupted", as any damage
  Report,            // Damaged, with the number of whole records, and no message
  ReadWholeRecords,  // Salvaged: the whole records and the whole tags that name them
};

// Reads a version 1.0 to 1.4 file into the survey and offers the calibration files it
// names; the status line says when the file was cut short or damaged. Refreshing the views
// is the caller's: refreshViews, when given, runs once the survey is read, before the
// closing status text, which so stays on the status line (the Plot reports its zoom).
// wholeRecords, when given, receives the number of whole records before any damage.
DataFileRead ReadDataFile(const char* path, void (*refreshViews)() = nullptr,
                          DamagedFile damaged = DamagedFile::Refuse, int32_t* wholeRecords = nullptr);

}  // namespace orvane
