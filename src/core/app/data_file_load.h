#pragma once
// A data file taken into the program: ReadDataFile reads it without a word; here the
// outcome becomes the program's messages, the accessory settings take what the file was
// recorded with, and the questions about it are asked, all after the read.

#include <cstdint>

#include "files/data_file.h"

namespace orvane {

// The box for a read that failed ("Error opening", "Incorrect file format", "File
// corrupted"; none for Damaged, which the caller asks about). True when the survey was
// read, whole or in part.
bool ReportDataFileRead(const char* path, const DataFileResult& read);

// The VSX3300 input channel the file was recorded with becomes the current one.
void ApplyDataFileAccessory(const DataFileResult& read);

// Reads the file, says why when it cannot, applies its accessory settings and offers the
// calibration files it names; the status line says when the file was cut short or damaged.
// Refreshing the views is the caller's: refreshViews, when given, runs once the survey is
// read, before the closing status text, which so stays on the status line (the Plot
// reports its zoom). wholeRecords, when given, receives the number of whole records before
// any damage.
DataFileRead LoadDataFile(const char* path, void (*refreshViews)() = nullptr,
                          DamagedFile damaged = DamagedFile::Refuse, int32_t* wholeRecords = nullptr);

}  // namespace orvane
