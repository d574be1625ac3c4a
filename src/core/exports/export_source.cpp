/*
 * Prepares, once per export, the data every writer shares: channel names and tag texts turned into
 * UTF-8, the indices of records with possible positions, and the tags of those records sorted by
 * record. TagWalk then pairs that sorted list with records asked for in rising order. It moves one
 * cursor forward only, so a whole walk over the records and tags is linear.
 */
#include "exports/export_source.h"

#include <algorithm>
#include <cstring>

#include "data/record_faults.h"
#include "exports/export_text.h"

namespace orvane {
namespace {

// strnlen stops at the field's size, so a text filling its fixed field with no terminating zero is
// still read only within the field.
std::string FieldAsUtf8(const char* field, std::size_t size) {
  std::string text;
  AppendUtf8(text, std::string_view(field, strnlen(field, size)));
  return text;
}

}  // namespace

void PrepareExportSource(const Survey& survey, ExportSource& source) {
  for (int c = 0; c < kChannels; ++c)
    source.channelName[c] = FieldAsUtf8(survey.channelName[c], kChannelNameSize);

  // Clamped so that a count past the store or below zero never indexes beyond the arrays; a
  // negative count exports nothing.
  const int records = std::clamp(survey.records.count, 0, kStoreCapacity);
  source.records.clear();
  for (int i = 0; i < records; ++i) {
    if (!ImpossiblePosition(survey.records.latitude[i], survey.records.longitude[i]))
      source.records.push_back(i);
  }
  source.leftOut = records - static_cast<int>(source.records.size());

  const int tags = std::clamp(static_cast<int>(survey.tags.count), 0, kTagCapacity);
  source.tagText.clear();
  source.tagOrder.clear();
  for (int p = 0; p < tags; ++p) {
    // Every tag's text is converted, including those of left-out records, so tagText keeps the
    // table's indices that tagOrder refers to.
    source.tagText.push_back(FieldAsUtf8(survey.tags.text[p], kTagTextSize));
    const int record = survey.tags.recordIndex[p];
    // A tag naming a record outside the stored count, or one at an impossible position, is
    // dropped.
    if (record >= 0 && record < records &&
        !ImpossiblePosition(survey.records.latitude[record], survey.records.longitude[record]))
      source.tagOrder.push_back(p);
  }
  // stable_sort keeps table order among the tags of one record.
  std::stable_sort(source.tagOrder.begin(), source.tagOrder.end(), [&survey](int a, int b) {
    return survey.tags.recordIndex[a] < survey.tags.recordIndex[b];
  });
}

std::span<const int> TagWalk::TagsOf(int record) {
  const std::vector<int>& order = source_.tagOrder;
  while (at_ < order.size() && survey_.tags.recordIndex[order[at_]] < record) ++at_;
  const std::size_t first = at_;
  while (at_ < order.size() && survey_.tags.recordIndex[order[at_]] == record) ++at_;
  // The span points into tagOrder and is valid only while the source is left unchanged.
  return std::span<const int>(order.data() + first, at_ - first);
}

}  // namespace orvane
