#include "data/text_tags.h"

#include <cstring>

namespace orvane {
namespace {

bool IsTag(int p) { return p >= 0 && p < gSurvey.tags.count; }
bool IsRecord(int r) { return r >= 0 && r < gSurvey.records.count; }

bool IsContinuationByte(unsigned char c) { return (c & 0xC0) == 0x80; }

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

void CutText(const char* text, char* out, std::size_t max) {
  std::size_t length = strnlen(text, max + 1);
  const auto* bytes = reinterpret_cast<const unsigned char*>(text);
  if (length > max) {
    length = max;
    // The first byte left out continues a character: that character's first bytes go
    // too. A UTF-8 character is at most four bytes, so at most three are stepped over; a
    // text in a single-byte code page has no lead byte there and is cut plainly.
    std::size_t start = max;
    while (start > 0 && max - start < 3 && IsContinuationByte(bytes[start])) --start;
    if (start < max && (bytes[start] & 0xC0) == 0xC0) length = start;
  }
  std::memmove(out, text, length);
  out[length] = '\0';
}

bool AddTag(int r, const char* text) {
  TextTags& tags = gSurvey.tags;
  if (tags.count >= kTagCapacity || !IsRecord(r)) return false;
  const int p = tags.count;
  tags.recordIndex[p] = r;
  CutText(text, tags.text[p], kTagTextMax);
  ++tags.count;
  return true;
}

bool SetTag(int p, int r, const char* text) {
  if (!IsTag(p) || !IsRecord(r)) return false;
  gSurvey.tags.recordIndex[p] = r;
  CutText(text, gSurvey.tags.text[p], kTagTextMax);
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
  char text[kTagTextSize + 1];
  std::memcpy(text, gSurvey.tags.text[p], kTagTextSize);
  text[kTagTextSize] = '\0';
  CutText(text, out, size - 1);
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
