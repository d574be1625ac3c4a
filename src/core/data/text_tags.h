#pragma once
// Operations on the survey's text tag table (gSurvey.tags).

#include "data/survey.h"

namespace orvane {

// After record k was removed: its tags go, tags of later records move down by one.
void RenumberTagsForRemovedRecord(int k);

}  // namespace orvane
