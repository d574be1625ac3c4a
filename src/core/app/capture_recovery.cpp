#include "app/capture_recovery.h"

#include <cstdio>
#include <ctime>

#include "app/app_texts.h"
#include "app/frame_commands.h"
#include "app/requested_file.h"
#include "base/frame_requests.h"
#include "base/shell.h"
#include "base/state_word.h"
#include "base/status_line.h"
#include "files/files_texts.h"

namespace orvane {

namespace {

RecoveryState gRecovery;

// "Recover the N records of the survey recorded until 14:05:33 on 3/5/2024?"
std::string RecoveryQuestion(const JournalScan& found) {
  const std::time_t last = found.lastTime;
  std::tm local{};
  localtime_r(&last, &local);
  char when[64];
  std::snprintf(when, sizeof when, text::kRecoveryTime, local.tm_hour, local.tm_min, local.tm_sec,
                local.tm_mday, local.tm_mon + 1, local.tm_year + 1900);
  char question[160];
  std::snprintf(question, sizeof question, text::kRecoverQuestion, static_cast<int>(found.records), when);
  return question;
}

// Yes: the records come back as unsaved data, attached to the file they were recorded for.
// No: the journal goes. Either way the port opens next.
void OfferRecovery() {
  gRecovery.pending = false;
  const Answer answer =
      GetShell().ShowMessage(Owner::Frame, RecoveryQuestion(gRecovery.found), Icon::Question, Buttons::YesNo);
  if (answer == Answer::Yes) {
    const int32_t records = LoadCaptureJournal();
    SetState(STATE_CHANGED);
    UpdateFrameTitle();
    ShowLoadedSurvey();
    StatusMessage(text::kRecordsRecovered, static_cast<int>(records));
    SyncCaptureJournal();  // the journal goes on holding the store until it is saved
  } else {
    DiscardCaptureJournal();
  }
  GetShell().PostFrameRequest(REQ_OPEN_PORT);
  StartupOver();
}

}  // namespace

const RecoveryState& RecoveryStatus() { return gRecovery; }

void ResetRecovery() { gRecovery = RecoveryState{}; }

void PrepareRecovery() {
  if (!ClaimCaptureJournal()) {
    // Its records are the other copy's to keep or remove.
    StatusMessage(text::kJournalOtherCopy);
    GetShell().PostFrameRequest(REQ_OPEN_PORT);
    return;
  }
  gRecovery.found = ScanCaptureJournal();
  switch (gRecovery.found.found) {
    case JournalFound::Records:
      gRecovery.pending = true;
      HoldCaptureJournal();
      if (gRecovery.signOnClosed) OfferRecovery();
      return;
    case JournalFound::Unreadable:
      SetAsideCaptureJournal();
      break;
    case JournalFound::NoRecords:
      DiscardCaptureJournal();
      break;
    case JournalFound::Nothing:
      break;
  }
  GetShell().PostFrameRequest(REQ_OPEN_PORT);
}

void SignOnClosed() {
  gRecovery.signOnClosed = true;
  if (gRecovery.pending) {
    OfferRecovery();
    return;
  }
  StartupOver();
}

}  // namespace orvane
