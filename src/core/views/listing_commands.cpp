/*
 * Carries out the Listing's record commands on the global survey and asks the shell to redraw what
 * they touch. A delete checks the clicked index, removes the record while busy, then runs
 * ListingRecordsRemoved, the follow-up shared with the filter: it repaints the Listing's rows, the
 * Plot's map and the whole Chart, posts a tag rebuild and marks the store changed. The statistics
 * text is built line by line from the survey's header. Show Location, Hide Location and
 * ListingShowRecord only set marks or the top index and request repaints.
 */
#include "views/listing_commands.h"

#include "base/busy.h"
#include "base/clock.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "data/record_store.h"
#include "data/survey.h"
#include "views/listing_texts.h"
#include "views/view_marks.h"
#include "views/view_state.h"

namespace orvane {

bool ListingRecordCommandAllowed(int clicked) { return clicked >= 0 && clicked < gSurvey.records.count; }

void ListingDeleteRecord(int clicked) {
  // A click off a record row arrives as -1 and is refused here, like any index at or past the
  // count.
  if (!ListingRecordCommandAllowed(clicked)) return;
  {
    // The guard lives only for the delete; the follow-up below takes its own guard.
    BusyGuard busy;
    StatusMessage("%s", text::kDeleteRecordStatus);
    // Moves the later records down and renumbers the tags for this very record.
    DeleteRecord(clicked);
  }
  ListingRecordsRemoved();
}

void ListingRecordsRemoved() {
  BusyGuard busy;
  Shell& shell = GetShell();
  shell.RequestRepaint(View::Listing, Area::ListingRows, true);
  shell.RequestRepaint(View::Plot, Area::PlotMap, true);
  shell.RequestRepaint(View::Chart, Area::Whole, true);
  shell.PostTagsRebuild();
  SetState(STATE_CHANGED);
}

bool ListingBeginFilter() {
  if (gSurvey.records.count == 0) return false;
  StatusMessage("%s", text::kFilterRecordsStatus);
  return true;
}

// Composed whole, however long the file names: nothing is cut.
std::string ListingStatisticsText(const Survey& survey) {
  std::string text;
  // A name whose first character is zero counts as no file, and the line is written without a
  // name.
  if (survey.dataFileName[0] != '\0') {
    text += MessageText(text::kStatsFileName, DisplayFileName(survey.dataFileName).c_str());
  } else {
    text += text::kStatsNoFileName;
  }
  // A start time of 0 means recording never started.
  if (survey.header.startTime >= 1) {
    char started[kLocalTimeTextSize];
    LocalTimeText(survey.header.startTime, started);
    text += MessageText(text::kStatsStarted, started);
  } else {
    text += text::kStatsNotStarted;
  }
  // Only distance mode 1 shows the metre interval; any other mode shows seconds.
  if (survey.header.distanceMode == 1) {
    text += MessageText(text::kStatsMeters, survey.header.intervalMeters);
  } else {
    text += MessageText(text::kStatsSeconds, survey.header.intervalSeconds);
  }
  text += MessageText(text::kStatsRecords, survey.records.count, kStoreCapacity);
  for (int c = 0; c < kChannels; ++c) {
    text += MessageText(text::kStatsCalFiles[c], DisplayFileName(survey.header.calFile[c]).c_str());
  }
  text += MessageText(text::kStatsTextTags, static_cast<int>(survey.tags.count));
  return text;
}

void ListingShowLocation(int clicked) {
  if (!ListingRecordCommandAllowed(clicked)) return;
  ChartMarkRecord(clicked, 1);
  PlotMarkRecord(clicked, 1);
}

void ListingHideLocation() {
  // These are the same calls as Show Location, with 0 in place of 1, so both marks go off.
  ChartMarkRecord(0, 0);
  PlotMarkRecord(0, 0);
}

int ListingShowRecord(int index, int scroll) {
  if (index < 0 || index >= gSurvey.records.count) return 0;
  // With scroll 0, or with the record already on the first line, it reports success without a
  // repaint.
  if (scroll == 0 || gViews.listing.topIndex == index) return 1;
  gViews.listing.topIndex = index;
  GetShell().RequestRepaint(View::Listing, Area::ListingRows, true);
  return 1;
}

}  // namespace orvane
