/*
 * Holds the one global tag table and compacts it in place when a record is removed.
 */
#include "app/text_tags.h"

#include <cstring>

namespace orvane {

TextTags gTags;

void RenumberTagsForRemovedRecord(int k) {
  int p = 0;
  while (p < gTags.count) {
    if (gTags.recordIndex[p] == k) {
      // Both arrays shift by the same count, so each index stays paired with its text; with count
      // 5 and p 1, 3 entries move.
      const int later = gTags.count - p - 1;
      std::memmove(&gTags.recordIndex[p], &gTags.recordIndex[p + 1], later * sizeof gTags.recordIndex[0]);
      std::memmove(gTags.text[p], gTags.text[p + 1], later * sizeof gTags.text[0]);
      --gTags.count;
      continue;  // the next tag moved into this place
    }
    if (gTags.recordIndex[p] > k) --gTags.recordIndex[p];
    ++p;
  }
}

}  // namespace orvane
