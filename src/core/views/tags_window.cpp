/*
 * Carries out the Text Tags window's actions on a tag position p: its list line, showing or hiding
 * the tagged record in the Plot and the Chart, and deleting. Show and Hide work through the mark
 * routines of view_marks, and Delete posts a list rebuild to the shell after the tag is gone.
 */
#include "views/tags_window.h"

#include "base/busy.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "data/survey.h"
#include "data/text_tags.h"
#include "views/listing_commands.h"
#include "views/tags_texts.h"
#include "views/view_marks.h"

namespace orvane {

void RebuildTagList() {
  BusyGuard busy;
  SortTags();
}

std::string TagListLine(int p) {
  char tagText[kTagTextSize];
  if (!TagText(p, tagText, sizeof tagText)) return {};
  // recordIndex is 0-based, so the line shows it plus one: a tag on record index 0 reads "1 -
  // text".
  return MessageText(text::kTagListLine, static_cast<long>(gSurvey.tags.recordIndex[p]) + 1, tagText);
}

bool ShowTagRecord(int p) {
  if (p < 0 || p >= gSurvey.tags.count) return false;
  const int record = gSurvey.tags.recordIndex[p];
  ListingShowRecord(record, 1);
  PlotMarkRecord(record, 1);
  ChartMarkRecord(record, 1);
  return true;
}

void HideTagRecord() {
  PlotMarkRecord(0, 0);
  ChartMarkRecord(0, 0);
}

bool DeleteTagFromList(int p) {
  // When DeleteTag refuses, no rebuild, repaint or changed state is posted.
  if (!DeleteTag(p)) return false;
  Shell& shell = GetShell();
  shell.PostTagsRebuild();
  shell.RequestRepaint(View::Listing, Area::ListingRows, true);
  SetState(STATE_CHANGED);
  return true;
}

}  // namespace orvane
