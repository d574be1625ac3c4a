#include "files/capture_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "base/atomic_file.h"
#include "base/debug_log.h"
#include "base/file_lock.h"
#include "base/regular_file.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "data/settings_file.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "files/byte_order.h"
#include "files/files_texts.h"
#include "files/journal_format.h"

namespace orvane {
namespace {

// Nothing open; a journal of an earlier run may be on the disk.
constexpr CaptureJournal kJournalAtStart{
    -1, 0, 0, 0, 0, 0, 0, 0, true, false, false, false, JournalOwner::NotClaimed, -1};

// Entries are built here before one write: the survey written whole at most.
uint8_t gJournalImage[kJournalWholeMaxSize];
// One entry read back at a time.
uint8_t gEntry[kJournalFraming + kJournalMaxPayload];

// Tag tables written again and again could grow the journal without end; past this it is
// written whole again.
constexpr std::size_t kRewriteAbove = 4 * kJournalWholeMaxSize;

void NoteSums() {
  gJournal.headerSum = SumOfHeader();
  gJournal.namesSum = SumOfNames();
  gJournal.fileNameSum = SumOfFileName();
  gJournal.tagsSum = SumOfTags();
}

void CloseFile() {
  if (gJournal.fd >= 0) close(gJournal.fd);
  gJournal.fd = -1;
  gJournal.records = 0;
  gJournal.bytes = 0;
}

// Head, header, names, file name, tags and every record, replacing the journal whole: a
// journal being recovered stays as it was until its successor is on the disk.
bool WriteWhole() {
  CloseFile();
  std::size_t size = PutJournalHead(gJournalImage);
  size += PutJournalHeader(gJournalImage + size);
  size += PutJournalNames(gJournalImage + size);
  size += PutJournalFileName(gJournalImage + size);
  size += PutJournalTags(gJournalImage + size);
  for (int32_t i = 0; i < gSurvey.records.count; ++i) size += PutJournalRecord(gJournalImage + size, i);
  gJournal.mayExist = true;
  if (!ReplaceFileWhole(gPaths.journalFile, gJournalImage, size)) return false;
  gJournal.fd = open(gPaths.journalFile.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (gJournal.fd < 0) {
    DebugFailure("cannot open capture journal", gPaths.journalFile, errno);
    return false;
  }
  gJournal.records = gSurvey.records.count;
  gJournal.rewrites = gSurvey.records.rewrites;
  gJournal.bytes = size;
  NoteSums();
  return true;
}

// The records appended since, and whatever else changed, in one write and one flush.
bool Append() {
  std::size_t size = 0;
  for (int32_t i = gJournal.records; i < gSurvey.records.count; ++i) {
    size += PutJournalRecord(gJournalImage + size, i);
  }
  const uint32_t headerSum = SumOfHeader();
  const uint32_t namesSum = SumOfNames();
  const uint32_t fileNameSum = SumOfFileName();
  const uint32_t tagsSum = SumOfTags();
  if (headerSum != gJournal.headerSum) size += PutJournalHeader(gJournalImage + size);
  if (namesSum != gJournal.namesSum) size += PutJournalNames(gJournalImage + size);
  if (fileNameSum != gJournal.fileNameSum) size += PutJournalFileName(gJournalImage + size);
  if (tagsSum != gJournal.tagsSum) size += PutJournalTags(gJournalImage + size);
  if (size == 0) return true;

  if (!WriteAll(gJournal.fd, gJournalImage, size)) {
    DebugFailure("cannot write capture journal", gPaths.journalFile, errno);
    return false;
  }
  if (fdatasync(gJournal.fd) != 0) {
    DebugFailure("cannot flush capture journal", gPaths.journalFile, errno);
    return false;
  }
  gJournal.records = gSurvey.records.count;
  gJournal.bytes += size;
  gJournal.headerSum = headerSum;
  gJournal.namesSum = namesSum;
  gJournal.fileNameSum = fileNameSum;
  gJournal.tagsSum = tagsSum;
  return true;
}

// Recording goes on without the journal; the status line says so once.
void TurnOff() {
  CloseFile();
  gJournal.off = true;
  if (gJournal.offReported) return;
  gJournal.offReported = true;
  StatusMessage(text::kJournalOff, gPaths.stateFolder.c_str());
}

// The first records this copy cannot keep safe: the status line says why, once.
void ReportOtherCopy() {
  if (gJournal.offReported) return;
  gJournal.offReported = true;
  StatusMessage(text::kJournalOtherCopy);
}

enum class EntryRead { Whole, End, Broken };

// The next entry into gEntry: Broken when it is torn or its bytes do not add up.
EntryRead ReadEntry(std::FILE* in, uint8_t& kind, std::size_t& length) {
  const std::size_t got = std::fread(gEntry, 1, 4, in);
  if (got == 0) return EntryRead::End;
  if (got < 4) return EntryRead::Broken;
  kind = gEntry[0];
  length = GetLe<uint16_t>(gEntry + 2);
  if (gEntry[1] != 0 || !JournalPayloadFits(kind, length)) return EntryRead::Broken;
  if (std::fread(gEntry + 4, 1, length + 4, in) != length + 4) return EntryRead::Broken;
  return Crc32(gEntry, 4 + length) == GetLe32(gEntry + 4 + length) ? EntryRead::Whole : EntryRead::Broken;
}

// Entry by entry up to the first that is not whole and sound; with Take, into the survey.
// A journal that cannot be opened is unreadable, so that it is set aside, never removed.
JournalScan ReadJournal(JournalUse use) {
  JournalScan scan{JournalFound::Nothing, 0, 0};
  std::FILE* in = OpenForRead(gPaths.journalFile, "capture journal", FileKind::Any, MissingFile::Quiet);
  if (!in) {
    if (errno == ENOENT) return scan;
    scan.found = JournalFound::Unreadable;
    scan.error = errno;
    return scan;
  }
  if (use == JournalUse::Take) EmptySurvey();
  uint8_t kind = 0;
  std::size_t length = 0;
  const EntryRead head = ReadEntry(in, kind, length);
  if (head == EntryRead::End) {
    scan.found = JournalFound::NoRecords;  // created and never written: a crash at once
  } else if (head == EntryRead::Broken || kind != kJournalHead || !IsJournalHead(gEntry + 4, length)) {
    scan.found = JournalFound::Unreadable;
  } else {
    EntryRead next;
    while ((next = ReadEntry(in, kind, length)) == EntryRead::Whole &&
           UseJournalEntry(kind, gEntry + 4, length, scan.records, use)) {
      if (kind != kJournalRecord) continue;
      ++scan.records;
      scan.lastTime = JournalRecordTime(gEntry + 4);
    }
    if (next != EntryRead::End) DebugLog("capture journal read up to a torn or damaged entry");
    scan.found = scan.records > 0 ? JournalFound::Records : JournalFound::NoRecords;
  }
  std::fclose(in);
  if (use == JournalUse::Take) DropTagsPastRecords();
  return scan;
}

}  // namespace

CaptureJournal gJournal = kJournalAtStart;

bool ClaimCaptureJournal() {
  if (gJournal.owner == JournalOwner::NotClaimed) {
    const std::string lockFile = gPaths.journalFile + ".lock";
    // A state folder that takes no lock keeps the journal working as it did before locks.
    const bool busy = LockFileExclusive(lockFile, gJournal.lockFd) == FileLock::Busy;
    gJournal.owner = busy ? JournalOwner::OtherCopy : JournalOwner::ThisCopy;
  }
  return gJournal.owner == JournalOwner::ThisCopy;
}

void SyncCaptureJournal() {
  if (gJournal.held) return;
  const bool unsaved = TestState(STATE_CHANGED) && gSurvey.records.count >= 1;
  if (!ClaimCaptureJournal()) {
    if (unsaved) ReportOtherCopy();
    return;
  }
  if (!unsaved) {
    DiscardCaptureJournal();
    return;
  }
  if (gJournal.off) return;
  const bool whole = gJournal.fd < 0 || gJournal.rewrites != gSurvey.records.rewrites ||
                     gSurvey.records.count < gJournal.records || gJournal.bytes > kRewriteAbove;
  if (!(whole ? WriteWhole() : Append())) {
    TurnOff();
    return;
  }
  gJournal.offReported = false;
}

void DiscardCaptureJournal() {
  if (!ClaimCaptureJournal()) return;
  CloseFile();
  gJournal.held = false;
  gJournal.off = false;
  if (!gJournal.mayExist) return;
  if (unlink(gPaths.journalFile.c_str()) == 0) {
    SyncFolder(gPaths.journalFile);  // else a power cut could bring back records that are saved
  } else if (errno != ENOENT) {
    DebugFailure("cannot remove capture journal", gPaths.journalFile, errno);
    return;
  }
  gJournal.mayExist = false;
}

void ResetCaptureJournal() {
  CloseFile();
  if (gJournal.lockFd >= 0) close(gJournal.lockFd);
  gJournal = kJournalAtStart;
}

JournalScan ScanCaptureJournal() {
  gJournal.mayExist = true;
  return ReadJournal(JournalUse::Check);
}

void HoldCaptureJournal() { gJournal.held = true; }

int32_t LoadCaptureJournal() {
  gJournal.mayExist = true;
  gJournal.held = false;
  return ReadJournal(JournalUse::Take).records;
}

void SetAsideCaptureJournal() {
  const std::string aside = gPaths.journalFile + ".bad";
  if (rename(gPaths.journalFile.c_str(), aside.c_str()) != 0) {
    DebugFailure("cannot set aside capture journal", gPaths.journalFile, errno);
    return;
  }
  SyncFolder(gPaths.journalFile);
  gJournal.mayExist = false;
  StatusMessage(text::kJournalSetAside, DisplayFileName(aside).c_str());
}

}  // namespace orvane
