#pragma once
// Operations on the record store (gSurvey.records). Only the user-interface thread calls them.

#include "data/survey.h"

namespace orvane {

enum class RecordSource { Live, Manual };

enum class AppendResult {
  Stored,       // stored, and at least one more fits
  Filled,       // stored, and the store is now full
  AlreadyFull,  // nothing stored
};

// Stores one record with the values of the moment (the manual reading's position and
// readings for Manual) and sets STATE_CHANGED. The caller shows it and handles a full store.
AppendResult AppendRecord(RecordSource source);

// Removes record k, moving every later record down one place with all its fields, and
// renumbers the text tags.
void DeleteRecord(int k);

// Keeps the records for which keep(i) is true, in order, packed to the front, and
// renumbers the text tags for each removed one. Returns the number kept.
template <typename Keep>
int CompactRecords(Keep keep);

// Copies every field of record `from` to place `to`.
void CopyRecord(int from, int to);

}  // namespace orvane

#include "data/text_tags.h"

namespace orvane {

template <typename Keep>
int CompactRecords(Keep keep) {
  const int total = gSurvey.records.count;
  int kept = 0;
  for (int i = 0; i < total; ++i) {
    if (keep(i)) {
      CopyRecord(i, kept++);
    } else {
      RenumberTagsForRemovedRecord(kept);
    }
  }
  if (kept != total) ++gSurvey.records.rewrites;
  gSurvey.records.count = kept;
  return kept;
}

}  // namespace orvane
