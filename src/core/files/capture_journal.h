#pragma once
// The capture journal (gPaths.journalFile, in the user's state folder): every record
// appended to the store, and the recording header, channel names, data file name and text
// tags as they change, flushed to the disk before the next tick, so that a crash, a flat
// battery or a killed process costs no record that was ever taken. It holds the survey only
// while the store has changes that no data file holds: saving, opening, clearing and
// closing empty it. At the next start the records it holds are offered back
// (app/capture_recovery.h). The journal never changes what a data file holds.
// User-interface thread only.

#include <cstddef>
#include <cstdint>

namespace orvane {

struct CaptureJournal {
  int fd;              // the journal, open for appending; -1 while it is not written
  int32_t records;     // records of the store the journal holds
  uint32_t rewrites;   // the store's rewrite count when the journal was written whole
  uint32_t headerSum;  // checksums of the header, names, file name and tags it holds
  uint32_t namesSum;
  uint32_t fileNameSum;
  uint32_t tagsSum;
  std::size_t bytes;  // its length
  bool mayExist;      // a journal file may be on the disk
  bool held;          // an earlier run's records wait for the user's answer: left alone
                      // until they are loaded or discarded
  bool off;           // it could not be written: off until the store is next saved or emptied
  bool offReported;   // the status line has said so since the journal last worked
};

extern CaptureJournal gJournal;

// Brings the journal level with the survey: removed when the store holds nothing unsaved,
// else written whole or grown by what changed, and flushed to the disk. Called after every
// record appended, on every tick and after the commands that save or empty the store.
void SyncCaptureJournal();

// Removes the journal: the store has nothing unsaved, or the user chose not to keep it.
void DiscardCaptureJournal();

// Closes the journal without touching the file and forgets all about it, as at start-up.
void ResetCaptureJournal();

enum class JournalFound {
  Nothing,     // no journal
  NoRecords,   // a journal, or an empty file, that holds no record
  Records,     // records that were never saved
  Unreadable,  // not ORVANE's, or damaged at its first entry
};

struct JournalScan {
  JournalFound found;
  int32_t records;    // whole record entries up to the first entry that is not whole
  uint32_t lastTime;  // time of the last of them
};

// Reads the journal without changing the survey or the journal.
JournalScan ScanCaptureJournal();

// Leaves the journal as it is until it is loaded or discarded: an earlier run's records
// wait for the user's answer.
void HoldCaptureJournal();

// Takes the journal's survey into the store: records, tags, header, channel names, data
// file name. Reads as far as ScanCaptureJournal counts; returns the record count.
int32_t LoadCaptureJournal();

// Renames an unreadable journal with ".bad", out of the way of the next one, and says so
// on the status line.
void SetAsideCaptureJournal();

}  // namespace orvane
