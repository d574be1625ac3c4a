/*
 * Builds a text report of one channel's calibration and writes it to a file the user picks.
 * CalibrationReportText lays out a title, the creation time, the channel's file name from the
 * settings and, when that file can be stat'ed, its last change, then the points and every lookup
 * entry. WriteCalibrationReport checks the channel, asks for a path, builds the text and writes it
 * through an AtomicFile, reporting each failure only on the status line.
 */
#include "files/calibration_report.h"

#include <sys/stat.h>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/clock.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/calibration.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/value_text.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"
#include "files/text_file.h"

namespace orvane {
namespace {

constexpr std::size_t kCalNameLength = 256;  // the name is read as at most 255 characters

// "%03d\t%.3f\n", with the number free of the desktop's locale.
void AddTableLine(TextFileBuilder& file, int index, float value) {
  // Three digits from the hundreds, tens and units, so index 7 gives "007" and 255 gives "255";
  // anything above 999 keeps only its last three digits.
  const char digits[4] = {static_cast<char>('0' + index / 100 % 10), static_cast<char>('0' + index / 10 % 10),
                          static_cast<char>('0' + index % 10), '\0'};
  char number[kValueTextSize];
  BoundedText(number, sizeof number).Fixed(value, 3);
  file.Add(digits).Char('\t').Add(number).LineEnd();
}

}  // namespace

std::string CalibrationReportText(const CalTable& table, int channel, uint32_t now) {
  TextFileBuilder file(16 * 1024);
  file.Add(MessageText(text::kReportTitle, text::kReportProgramName, channel + 1));
  file.Add(MessageText(text::kReportCreated, LocalTimeLine(now).c_str()));
  const std::string name =
      ReadSettingText(keys::kCalibration, keys::kChannelFileName[channel], "", kCalNameLength);
  file.Add(MessageText(text::kReportCalFile, name.c_str()));
  struct stat info;
  // Without a stored name, or when stat fails, the report simply has no last-edited line.
  if (!name.empty() && stat(name.c_str(), &info) == 0) {
    file.Add(
        MessageText(text::kReportLastEdited, LocalTimeLine(static_cast<uint32_t>(info.st_mtime)).c_str()));
  }
  // The count is clamped to 0..kCalCapacity so a negative or oversized count never reads outside
  // points.
  const int points = table.count < 0 ? 0 : table.count > kCalCapacity ? kCalCapacity : table.count;
  file.Add(text::kReportPointsHeading);
  for (int k = 0; k < points; ++k) AddTableLine(file, table.points[k].power, table.points[k].value);
  file.Add(text::kReportLookupHeading);
  for (int i = 0; i < kCalLookupSize; ++i) AddTableLine(file, i, table.lookup[i]);
  return file.Text();
}

bool WriteCalibrationReport(std::span<const CalTable, kCalChannels> cal, int channel) {
  if (channel < 0 || channel >= kCalChannels) return false;
  char path[kPathSize] = "";
  if (!ShowFileDialog(Owner::Frame, path, sizeof path, FileDialogMode::SaveText)) {
    StatusMessage("%s", text::kNoFileNameSelected);
    return false;
  }
  BusyGuard busy;
  AtomicFile out;
  if (!BeginReplaceFile(out, path)) {
    StatusMessage("%s", text::kReportOpenError);
    return false;
  }
  // The time is taken only once the target file has been opened for replacing.
  const std::string bytes = CalibrationReportText(cal[channel], channel, CurrentTime());
  if (!FinishReplaceFile(out, bytes.data(), bytes.size())) {
    StatusMessage("%s", text::kReportWriteError);
    return false;
  }
  return true;
}

}  // namespace orvane
