#include "data/text_tags.h"

#include <cstring>
#include <string>
#include <string_view>

#include "base/typed_text.h"

namespace orvane {
namespace {

bool IsTag(int p) { return p >= 0 && p < gSurvey.tags.count; }
bool IsRecord(int r) { return r >= 0 && r < gSurvey.records.count; }

// The text cut to the field, never inside a character, and terminated.
void PutText(const char* text, char (&field)[kTagTextSize]) {
  const std::string cut = CutText(text, kTagTextSize);
  std::memcpy(field, cut.c_str(), cut.size() + 1);
}

void MoveTag(int from, int to) {
  TextTags& tags = gSurvey.tags;
  tags.recordIndex[to] = tags.recordIndex[from];
  std::memcpy(tags.text[to], tags.text[from], kTagTextSize);
}

}  // namespace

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

bool AddTag(int r, const char* text) {
  TextTags& tags = gSurvey.tags;
  if (tags.count >= kTagCapacity || !IsRecord(r)) return false;
  const int p = tags.count;
  tags.recordIndex[p] = r;
  PutText(text, tags.text[p]);
  ++tags.count;
  return true;
}

bool SetTag(int p, int r, const char* text) {
  if (!IsTag(p) || !IsRecord(r)) return false;
  gSurvey.tags.recordIndex[p] = r;
  PutText(text, gSurvey.tags.text[p]);
  return true;
}

bool DeleteTag(int p) {
  TextTags& tags = gSurvey.tags;
  if (!IsTag(p)) return false;
  for (int q = p + 1; q < tags.count; ++q) MoveTag(q, q - 1);
  --tags.count;
  return true;
}

// Insertion sort: stable, in place, and the table is nearly sorted after each rebuild.
void SortTags() {
  TextTags& tags = gSurvey.tags;
  for (int p = 1; p < tags.count; ++p) {
    const int32_t index = tags.recordIndex[p];
    if (tags.recordIndex[p - 1] <= index) continue;
    char text[kTagTextSize];
    std::memcpy(text, tags.text[p], kTagTextSize);
    int q = p;
    for (; q > 0 && tags.recordIndex[q - 1] > index; --q) MoveTag(q - 1, q);
    tags.recordIndex[q] = index;
    std::memcpy(tags.text[q], text, kTagTextSize);
  }
}

bool TagText(int p, char* out, std::size_t size) {
  if (!IsTag(p) || size == 0) return false;
  // The table's text has its zero within the field; a text that somehow lacks it is still
  // read no further than the field.
  const char* field = gSurvey.tags.text[p];
  const std::string cut = CutText(std::string_view(field, strnlen(field, kTagTextSize)), size);
  std::memcpy(out, cut.c_str(), cut.size() + 1);
  return true;
}

void DropTagsPastRecords() {
  TextTags& tags = gSurvey.tags;
  int kept = 0;
  for (int p = 0; p < tags.count; ++p) {
    if (!IsRecord(tags.recordIndex[p])) continue;
    if (kept != p) MoveTag(p, kept);
    ++kept;
  }
  tags.count = static_cast<int16_t>(kept);
}

}  // namespace orvane
