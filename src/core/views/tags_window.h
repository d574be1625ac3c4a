#pragma once
// What the Text Tags window does: its list, one line per tag in record order, and its
// buttons. The window keeps only the list widget and its selection.

#include <string>

namespace orvane {

// The rebuild request: sorts the tag table by record; the window then lists
// TagListLine(0 .. count-1).
void RebuildTagList();

// "%ld - %s": the tag's record number (1-based) and its text; "" for no tag.
std::string TagListLine(int p);

// Delete: removes tag p at once, without a question; the window rebuilds, the Listing's
// rows repaint, the store counts as changed. False when p is not a tag's.
bool DeleteTagFromList(int p);

}  // namespace orvane
