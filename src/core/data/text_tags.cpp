#include "data/text_tags.h"

#include <cstring>

namespace orvane {

int FindTagOfRecord(int r) {
  const TextTags& tags = gSurvey.tags;
  for (int p = 0; p < tags.count; ++p) {
    if (tags.recordIndex[p] == r) return p;
  }
  return -1;
}

void RenumberTagsForRemovedRecord(int k) {
  TextTags& tags = gSurvey.tags;
  int p = 0;
  while (p < tags.count) {
    if (tags.recordIndex[p] == k) {
      const int later = tags.count - p - 1;
      std::memmove(&tags.recordIndex[p], &tags.recordIndex[p + 1], later * sizeof tags.recordIndex[0]);
      std::memmove(tags.text[p], tags.text[p + 1], later * sizeof tags.text[0]);
      --tags.count;
      continue;  // the next tag moved into this place
    }
    if (tags.recordIndex[p] > k) --tags.recordIndex[p];
    ++p;
  }
}

}  // namespace orvane
