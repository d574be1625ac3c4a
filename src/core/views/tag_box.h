#pragma once
// The rules of the tag dialog "AddEditTagTextBox": which tag it edits, what its fields
// show when it opens and what OK accepts. The window shows the fields and passes them back.

#include <string>

namespace orvane {

constexpr int kNewTag = -1;  // the dialog's tag position for a new tag

struct TagBoxFields {
  std::string index;  // the record number, 1-based
  std::string text;
};

// Opening for tag p (kNewTag, or any position outside the table, for a new tag). False,
// after a stop box ("No records to tag", "Maximum number of text tags reached"), when the
// dialog must end at once with Cancel; else true with the fields to show.
bool BeginTagBox(int p, TagBoxFields& fields);

// OK with what the fields hold. The index must be a whole number naming a record (1 to
// the record count), or a stop box says so; the text must not be empty. Otherwise false and
// nothing changes, the dialog staying open. True when the tag was added or changed: the store counts as
// changed, the Listing's rows repaint and the Text Tags window rebuilds its list.
bool AcceptTagBox(int p, const TagBoxFields& fields);

}  // namespace orvane
