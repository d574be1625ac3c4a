#pragma once
// The text tag table: short notes attached to survey records.

#include <cstdint>

namespace orvane {

constexpr int kTagCapacity = 1000;
constexpr int kTagTextSize = 51;  // at most 50 characters and a terminating zero

struct TextTags {
  int32_t recordIndex[kTagCapacity];  // 0-based index of the tagged record
  char text[kTagCapacity][kTagTextSize];
  int16_t count;
};

extern TextTags gTags;

// After record k was removed: its tags go, tags of later records move down by one.
void RenumberTagsForRemovedRecord(int k);

}  // namespace orvane
