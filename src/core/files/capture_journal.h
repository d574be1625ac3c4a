#pragma once
// The capture journal (gPaths.journalFile, in the user's state folder): every record
// appended to the store, and the recording header, channel names, data file name and text
// tags as they change, flushed to the disk before the next tick, so that a crash, a flat
// battery or a killed process costs no record that was ever taken. It holds the survey only
// while the store has changes that no data file holds: saving, opening, clearing and
// closing empty it. At the next start the records it holds are offered back
// (app/capture_recovery.h). The journal never changes what a data file holds.
// One copy of the program owns the journal for as long as it runs (ClaimCaptureJournal):
// two copies of one user (started with other temporary folders, or on two machines that
// share the home folder) would otherwise remove or rewrite each other's records.
// User-interface thread only.

#include <cstddef>
#include <cstdint>

namespace orvane {

enum class JournalOwner {
  NotClaimed,  // not asked for yet
  ThisCopy,    // this copy holds the lock, or the state folder takes none
  OtherCopy,   // another running copy holds it: this one leaves the journal alone
};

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
  JournalOwner owner;
  int lockFd;  // holds the lock on the journal's lock file while this copy owns it
};

extern CaptureJournal gJournal;

// Takes the journal for this copy until it ends: an exclusive lock on the lock file beside
// it (gPaths.journalFile + ".lock"; the journal itself is replaced and removed, so a lock
// on it would not last). False while another copy holds it; this copy then neither offers,
// writes nor removes the journal. Asked once, by the first routine that needs the journal.
bool ClaimCaptureJournal();

// Brings the journal level with the survey: removed when the store holds nothing unsaved,
// else written whole or grown by what changed, and flushed to the disk. Called after every
// record appended, on every tick and after the commands that save or empty the store.
void SyncCaptureJournal();

// Removes the journal: the store has nothing unsaved, or the user chose not to keep it.
void DiscardCaptureJournal();

// Closes the journal without touching the file and forgets all about it, as at start-up;
// the lock goes too.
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
  int error = 0;      // Unreadable: errno when it could not be opened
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
