#pragma once
// Operations on the survey's text tag table (gSurvey.tags).

#include "data/survey.h"

namespace orvane {

// The position of the first tag of record r, or -1 when the record has none.
int FindTagOfRecord(int r);

// After record k was removed: its tags go, tags of later records move down by one.
void RenumberTagsForRemovedRecord(int k);

}  // namespace orvane
