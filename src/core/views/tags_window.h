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

// Show: the Listing scrolls so that tag p's record is its first line, and the Plot and
// the Chart mark that record. False when p is not a tag's.
bool ShowTagRecord(int p);

// Hide, and the window closing: the Plot and the Chart remove their marks; the Listing
// stays where it is.
void HideTagRecord();

// Delete: removes tag p at once, without a question; the window rebuilds, the Listing's
// rows repaint, the store counts as changed. False when p is not a tag's.
bool DeleteTagFromList(int p);

}  // namespace orvane
