/*
 * Decides what the tag dialog shows and what it accepts, using the tag table and record store in
 * gSurvey. BeginTagBox fills the fields either for a new tag (the last record's number and empty
 * text) or for an existing one (its record as a 1-based number and its text). AcceptTagBox checks
 * the fields, then calls SetTag or AddTag. On success it asks for the Text Tags rebuild, marks the
 * store changed and repaints the Listing rows. Refusals show a stop box owned by the active
 * dialog.
 */
#include "views/tag_box.h"

#include "base/message_text.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/typed_text.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "views/tags_texts.h"

namespace orvane {
namespace {

bool IsTag(int p) { return p >= 0 && p < gSurvey.tags.count; }

bool Refuse(const std::string& text) {
  GetShell().ShowMessage(Owner::ActiveDialog, text, Icon::Stop, Buttons::Ok);
  return false;
}

}  // namespace

bool BeginTagBox(int p, TagBoxFields& fields) {
  if (gSurvey.records.count < 1) return Refuse(text::kNoRecordsToTag);
  if (!IsTag(p)) {
    if (gSurvey.tags.count >= kTagCapacity) return Refuse(text::kMaximumTags);
    // A new tag proposes the last record, since the count is that record's 1-based number; with
    // 250 records the field shows "250".
    fields.index = std::to_string(gSurvey.records.count);
    fields.text.clear();
    return true;
  }
  char tagText[kTagTextSize];
  TagText(p, tagText, sizeof tagText);
  // Stored indices are 0-based, so 1 is added for display, widened first.
  fields.index = std::to_string(static_cast<long long>(gSurvey.tags.recordIndex[p]) + 1);
  fields.text = tagText;
  return true;
}

bool AcceptTagBox(int p, const TagBoxFields& fields) {
  // Checked as typed, in 64 bits: a number is never narrowed into range first.
  int64_t number = 0;
  // With 250 records, "0", "251" and "2.5" are refused, and the box names 250 as the highest
  // number.
  if (ReadTypedInteger(fields.index, number) != TypedNumber::Number || number < 1 ||
      number > gSurvey.records.count) {
    return Refuse(MessageText(text::kInvalidTagIndex, gSurvey.records.count));
  }
  // Empty text is refused without a message box.
  if (fields.text.empty()) return false;
  const int record = static_cast<int>(number - 1);
  const bool done = IsTag(p) ? SetTag(p, record, fields.text.c_str()) : AddTag(record, fields.text.c_str());
  if (!done) return false;
  Shell& shell = GetShell();
  shell.PostTagsRebuild();
  SetState(STATE_CHANGED);
  shell.RequestRepaint(View::Listing, Area::ListingRows, true);
  return true;
}

}  // namespace orvane
