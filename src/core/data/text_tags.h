#pragma once
// Operations on the survey's text tag table (gSurvey.tags). Tag texts are kept as the
// bytes the user typed (UTF-8 here; files written elsewhere may hold another code page),
// at most 50 of them and a terminating zero, so every file reader of the 51-byte field
// keeps working.

#include <cstddef>

#include "data/survey.h"

namespace orvane {

constexpr int kTagTextMax = kTagTextSize - 1;  // bytes of text a tag keeps

// The position of the first tag of record r, or -1 when the record has none.
int FindTagOfRecord(int r);

// After record k was removed: its tags go, tags of later records move down by one.
void RenumberTagsForRemovedRecord(int k);

// Appends a tag to record r, its text cut to 50 bytes never inside a character; false
// when the table is full or r is not a record's.
bool AddTag(int r, const char* text);

// Gives tag p a new record and text; false when p or r is out of range.
bool SetTag(int p, int r, const char* text);

// Removes tag p; the later tags move up one place. False when p is not a tag's.
bool DeleteTag(int p);

// Sorts the table by record index, ascending; tags of one record keep their order.
void SortTags();

// Copies tag p's text into out (size bytes, cut whole characters at a time); false, and
// out unchanged, when p is not a tag's.
bool TagText(int p, char* out, std::size_t size);

// Drops tags that name no record of the store (a tag table kept from before a shorter
// store was loaded, or one longer than its record count); the rest keep their order.
void DropTagsPastRecords();

}  // namespace orvane
