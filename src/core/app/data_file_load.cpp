/*
 * Turns a ReadDataFile result into the program's messages and state. LoadDataFile reads the file
 * and reports through ReportDataFileRead. It then applies the accessory channel and the stored
 * calibration before setting the status text.
 */
#include "app/data_file_load.h"

#include "base/busy.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "controller/accessory_modes.h"
#include "files/file_messages.h"
#include "files/files_texts.h"
#include "files/stored_calibration.h"

namespace orvane {

bool ReportDataFileRead(const char* path, const DataFileResult& read) {
  switch (read.outcome) {
    case DataFileRead::Failed:
      // Failed shows one of two boxes: the format error when the file itself opened (file.ok()),
      // else the open error.
      ShowFileError(MessageText(read.file.ok() ? text::kDataIncorrectFormat : text::kDataOpenError, path));
      return false;
    case DataFileRead::Corrupted:
      ShowFileError(MessageText(text::kDataCorrupted, path));
      return false;
    case DataFileRead::Damaged:
      return false;
    case DataFileRead::Read:
    case DataFileRead::CutShort:
    case DataFileRead::Salvaged:
      break;
  }
  return true;
}

void ApplyDataFileAccessory(const DataFileResult& read) {
  // inputChannel is optional; when the file held none, the current channel stays.
  if (read.inputChannel) gAccessory.vsxInputChannel = *read.inputChannel;
}

DataFileRead LoadDataFile(const char* path, void (*refreshViews)(), DamagedFile damaged,
                          int32_t* wholeRecords) {
  const DataFileResult read = ReadDataFile(path, damaged);
  // Any other file outcome is reported at once, without the busy indicator or the opening status
  // text.
  const bool opened = read.file.outcome == ReadOutcome::Read || read.file.outcome == ReadOutcome::CannotRead;
  if (!opened) {
    ReportDataFileRead(path, read);
    return read.outcome;
  }
  BusyGuard busy;
  StatusMessage(text::kDataOpening, DisplayFileName(path).c_str());
  // Filled only when the file read well, so a caller facing Damaged learns how many records it can
  // offer.
  if (wholeRecords && read.file.ok()) *wholeRecords = read.wholeRecords;
  if (!ReportDataFileRead(path, read)) return read.outcome;

  ApplyDataFileAccessory(read);
  LoadStoredCalibration();
  if (refreshViews) refreshViews();
  const std::string shown = DisplayFileName(path);
  // Salvaged and CutShort add the count of whole records read; a full read names only the file.
  if (read.outcome == DataFileRead::Salvaged) {
    StatusMessage(text::kDataReadDamaged, shown.c_str(), read.wholeRecords);
  } else if (read.outcome == DataFileRead::CutShort) {
    StatusMessage(text::kDataReadCutShort, shown.c_str(), read.wholeRecords);
  } else {
    StatusMessage(text::kDataRead, shown.c_str());
  }
  return read.outcome;
}

}  // namespace orvane
