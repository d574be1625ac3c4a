#include "files/listing_file.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <vector>

#include "base/atomic_file.h"
#include "base/busy.h"
#include "base/clock.h"
#include "base/file_names.h"
#include "base/message_text.h"
#include "base/status_line.h"
#include "data/record_text.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"
#include "data/survey.h"
#include "files/file_dialog.h"
#include "files/files_texts.h"
#include "files/text_file.h"

namespace orvane {
namespace {

// The column separator of a setting: a TAB, a comma or else a space.
char ListingSeparator(int32_t separator) { return separator == 3 ? ',' : separator == 2 ? '\t' : ' '; }

constexpr std::size_t kLineGuess = 128;  // a typical line, for the first reservation

void AppendNumber(std::string& out, int value) {
  char digits[16];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

void AppendTwoDigits(std::string& out, int value) {
  out += static_cast<char>('0' + value / 10 % 10);
  out += static_cast<char>('0' + value % 10);
}

// "%d/%d/%d%c%02d:%02d:%02d%c": day, month, year, the separator, the time of day and the
// separator, written digit by digit (16000 calls of printf take longer than the rest of
// the file).
void AppendDateAndTime(std::string& out, uint32_t time, char separator) {
  const std::time_t seconds = time;
  std::tm local{};
  localtime_r(&seconds, &local);
  AppendNumber(out, local.tm_mday);
  out += '/';
  AppendNumber(out, local.tm_mon + 1);
  out += '/';
  AppendNumber(out, local.tm_year + 1900);
  out += separator;
  AppendTwoDigits(out, local.tm_hour);
  out += ':';
  AppendTwoDigits(out, local.tm_min);
  out += ':';
  AppendTwoDigits(out, local.tm_sec);
  out += separator;
}

// A tag is data: a line break in it (possible in a data file written elsewhere) would split
// the record's line, so it is written as a space.
void AppendTagText(std::string& out, const char* tag) {
  for (int k = 0; k < kTagTextSize - 1 && tag[k]; ++k) out += tag[k] == '\r' || tag[k] == '\n' ? ' ' : tag[k];
}

void AppendLine(std::string& out, const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                int record, const ListingFileFormat& format, const char* tag) {
  const RecordStore& store = survey.records;
  const char separator = ListingSeparator(format.separator);
  // Records from data files older than version 1.3 have no time, and no date columns.
  if (store.time[record] > 0) AppendDateAndTime(out, store.time[record], separator);
  AppendRecordValues(out, survey, cal, record, format, std::string_view(&separator, 1));
  if (tag) {
    out += separator;
    AppendTagText(out, tag);
  }
}

// The first tag of each record, found in one pass over the tags (asking FindTagOfRecord for
// each of 16000 records would look through up to 1000 tags every time).
std::vector<int16_t> FirstTags(const TextTags& tags, int records) {
  std::vector<int16_t> first(static_cast<std::size_t>(records), -1);
  for (int p = tags.count - 1; p >= 0; --p) {
    const int32_t r = tags.recordIndex[p];
    if (r >= 0 && r < records) first[r] = static_cast<int16_t>(p);
  }
  return first;
}

void ShowStop(Owner owner, const std::string& text) {
  GetShell().ShowMessage(owner, text, Icon::Stop, Buttons::Ok);
}

// The fixed text as users quote it, and the system's reason on a line of its own.
void ShowFailure(Owner owner, const char* fixed, int error) {
  GetShell().ShowMessage(owner, std::string(fixed) + "\n" + std::strerror(error), Icon::Exclamation,
                         Buttons::Ok);
}

}  // namespace

ListingFileFormat ReadListingFileFormat() {
  return {ReadDisplayFormat(keys::kListingFile, {1, 1, 1}),
          ReadSettingInt(keys::kListingFile, keys::kSeparator, 1)};
}

ListingFileFormat OfferedListingFileFormat(const ListingFileFormat& held) {
  return {OfferedDisplayFormat(held), held.separator == 2 || held.separator == 3 ? held.separator : 1};
}

std::string ListingFileText(const Survey& survey, std::span<const CalTable, kCalChannels> cal,
                            const ListingFileFormat& format, uint32_t now) {
  const int records = survey.records.count < 0                ? 0
                      : survey.records.count > kStoreCapacity ? kStoreCapacity
                                                              : survey.records.count;
  TextFileBuilder file(256 + static_cast<std::size_t>(records) * kLineGuess);
  file.Add(text::kListingHeading);
  if (survey.dataFileName[0] != '\0')
    file.Add(MessageText(text::kListingCreatedFrom, DisplayFileName(survey.dataFileName).c_str()));
  file.Add(MessageText(text::kListingWritten, LocalTimeLine(now).c_str()));

  const std::vector<int16_t> firstTag = FirstTags(survey.tags, records);
  std::string line;
  line.reserve(kLineGuess);
  for (int i = 0; i < records; ++i) {
    line.clear();
    AppendLine(line, survey, cal, i, format, firstTag[i] >= 0 ? survey.tags.text[firstTag[i]] : nullptr);
    file.Line(line);
  }
  return file.Text();
}

bool WriteListingFile(const Survey& survey, std::span<const CalTable, kCalChannels> cal, Owner owner,
                      const std::string& path) {
  return WriteListingFileAs(survey, cal, owner, path, ReadListingFileFormat(), ExistingFile::Ask);
}

bool WriteListingFileAs(const Survey& survey, std::span<const CalTable, kCalChannels> cal, Owner owner,
                        const std::string& path, const ListingFileFormat& format, ExistingFile existing) {
  if (survey.records.count < 1) {
    ShowStop(owner, text::kNoDataToSave);
    return false;
  }
  const std::string shown = DisplayFileName(path);
  if (existing == ExistingFile::Ask && !MayReplaceFile(path, owner)) return false;
  AtomicFile out;
  if (!BeginReplaceFile(out, path)) {
    ShowFailure(owner, text::kListingOpenError, errno);
    return false;
  }
  BusyGuard busy;
  StatusMessage(text::kDataOpening, shown.c_str());
  const std::string bytes = ListingFileText(survey, cal, format, CurrentTime());
  if (!FinishReplaceFile(out, bytes.data(), bytes.size())) {
    ShowFailure(owner, text::kListingWriteError, errno);
    return false;
  }
  StatusMessage(text::kDataWritten, shown.c_str());
  return true;
}

std::string ProposedListingPath(const std::string& desktopFolder) {
  const std::string remembered = ReadSettingText(keys::kListingFile, keys::kLastFolder, "", kPathSize);
  std::string folder = IsFolder(remembered)      ? remembered
                       : IsFolder(desktopFolder) ? desktopFolder
                                                 : HomeFolder();
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder + text::kDefaultListingName;
}

bool MakeFileBoxOk(const std::string& path, const ListingFileFormat& chosen) {
  if (path.empty()) {
    ShowStop(Owner::ActiveDialog, text::kNoFileNameSpecified);
    return false;
  }
  const ListingFileFormat stored = OfferedListingFileFormat(chosen);
  WriteDisplayFormat(keys::kListingFile, stored);
  WriteSettingInt(keys::kListingFile, keys::kSeparator, stored.separator);
  if (!WriteListingFile(gSurvey, gCal, Owner::ActiveDialog, path)) return false;
  WriteSetting(keys::kListingFile, keys::kLastFolder, AbsoluteFolderOf(path).c_str());
  return true;
}

}  // namespace orvane
