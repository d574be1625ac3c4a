#pragma once
// What the Listing's pop-up menu and the frame's Record > Filter and Statistics do, and
// the requests other parts make of the Listing. The window finds the record under the
// right-click (ListingRecordAt) and calls these; they hold every rule.

#include <string>

#include "data/survey.h"

namespace orvane {

// The Listing's own command ids; the others of its pop-up menu are frame commands.
constexpr int kListingDeleteRecord = 4101;
constexpr int kListingShowLocation = 103;
constexpr int kListingHideLocation = 104;

// Delete Record and Show Location act on a record the user right-clicked: they are offered
// only for a click on a drawn record row (clicked is -1 elsewhere).
bool ListingRecordCommandAllowed(int clicked);

// Removes the clicked record, renumbers the tags for it and runs the follow-up.
void ListingDeleteRecord(int clicked);

// After records were removed (a delete, or a filter that ended with OK, also one that
// matched nothing): the Listing's body, the Plot's map and the Chart repaint, the Text
// Tags window rebuilds, the store counts as changed.
void ListingRecordsRemoved();

// Filter Records: false (nothing happens) while the store is empty; else reports
// "Filter records" and returns true: the record filter dialog opens, and the follow-up
// runs when it ends with 1.
bool ListingBeginFilter();

// The Statistics box's lines about the file and the recording (ShowStatisticsBox adds the
// channel figures after them).
std::string ListingStatisticsText(const Survey& survey);

// The pop-up's "Filter Records" is offered only when there are records to filter.
inline bool ListingFilterOffered(const Survey& survey) { return survey.records.count > 0; }

// Show Location marks the clicked record in the Chart and the Plot; Hide Location removes
// both marks (while the store holds a record).
void ListingShowLocation(int clicked);
void ListingHideLocation();

// Scrolls so that record index is on the first line (when scroll is non-zero). 0 when the
// index is not a record's, else 1.
int ListingShowRecord(int index, int scroll);

}  // namespace orvane
