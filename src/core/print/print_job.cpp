/*
 * Runs one print job on a PrintTarget from the progress box opening to its closing. Begin shows
 * the box, starts the document and its first page, and restarts the progress throttle. KeepGoing
 * is polled before each record, Progress reports the page and percentage at most once a second,
 * and Finish ends or aborts the document depending on whether a cancel was seen. The aborted_ flag
 * is set by KeepGoing and read by Finish. Finish is meant only for a job whose Begin returned
 * true, since a failed Begin has already closed the box.
 */
#include "print/print_job.h"

#include <string>

#include "base/clock.h"
#include "base/message_text.h"
#include "base/shell.h"
#include "print/print_texts.h"

namespace orvane {

bool ProgressThrottle::Due(int64_t nowMs) {
  // With last_ at 1000, a now of 1999 is not due; a now of 2000 is due and moves last_ to 2000.
  if (nowMs - last_ < 1000) return false;
  last_ = nowMs;
  return true;
}

PrintJob::PrintJob(PrintTarget& target) : target_(target), throttle_(MonotonicMilliseconds()) {}

bool PrintJob::Begin(const char* document) {
  target_.OpenProgress();
  target_.SetProgressPage("1");
  target_.SetProgressStatus(text::kInitialising);
  bool started = target_.StartDocument(document);
  if (started) {
    target_.SetProgressStatus(text::kStarting);
    started = target_.StartPage();
    // A document that started but could not open its first page is aborted, so it does not stay
    // open.
    if (!started) target_.AbortDocument();
  }
  if (!started) {
    target_.CloseProgress();
    GetShell().ShowMessage(Owner::Frame, text::kInitialiseError, Icon::Stop, Buttons::Ok);
    return false;
  }
  // Restarting here means the first progress update comes a second after the start has finished,
  // not a second after construction.
  throttle_ = ProgressThrottle(MonotonicMilliseconds());
  return true;
}

bool PrintJob::KeepGoing() {
  // Once cancelled, the target is not asked again, and the flag stays set for Finish.
  if (!aborted_ && !target_.KeepGoing()) aborted_ = true;
  return !aborted_;
}

void PrintJob::Progress(int page, int index, int count) {
  if (!throttle_.Due(MonotonicMilliseconds())) return;
  target_.SetProgressPage(std::to_string(page));
  // Sixty-four bits keep index * 100 from overflowing: index 49 of 200 gives 24, and a count of 0
  // gives 0.
  const int64_t percent = count > 0 ? int64_t{index} * 100 / count : 0;
  target_.SetProgressStatus(MessageText(text::kPercentDone, static_cast<int>(percent)));
}

bool PrintJob::Finish(bool pageOpen) {
  if (aborted_) {
    target_.SetProgressStatus(text::kAborting);
    target_.AbortDocument();
    target_.CloseProgress();
    return false;
  }
  target_.SetProgressStatus(text::kCompleting);
  // The listing may already have ended its last page, so a page is ended only when the caller says
  // one is open.
  if (pageOpen) target_.EndPage();
  const bool ended = target_.EndDocument();
  target_.CloseProgress();
  // The spooler refused the job, or the file could not be kept: never reported as printed.
  if (!ended) GetShell().ShowMessage(Owner::Frame, text::kCompleteError, Icon::Stop, Buttons::Ok);
  return ended;
}

}  // namespace orvane
