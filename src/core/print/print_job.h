#pragma once
// What the printed listing and the printed plot share: the progress box from start to
// end, the start of the document, progress shown at most once a second, and the end of
// the document or its abort when the user cancels.

#include <cstdint>

#include "print/print_target.h"

namespace orvane {

// True at most once a second: when a second has passed since it last was (or since start).
class ProgressThrottle {
 public:
  explicit ProgressThrottle(int64_t startMs) : last_(startMs) {}
  bool Due(int64_t nowMs);

 private:
  int64_t last_;
};

class PrintJob {
 public:
  explicit PrintJob(PrintTarget& target);

  // Opens the progress box (page "1", "Initalising..."), starts the document, then
  // "Starting..." and the first page. When the document cannot be started the box is
  // closed and "Error initalising print" shown: false.
  bool Begin(const char* document);

  // Asked before each record: false once the user cancelled.
  bool KeepGoing();

  // After the record of that index, on that page: the page number and "%3d%% done", at
  // most once a second.
  void Progress(int page, int index, int count);

  // Ends the document (and its open page), or drops it when cancelled, and closes the
  // progress box. True when printed to the end.
  bool Finish(bool pageOpen);

 private:
  PrintTarget& target_;
  ProgressThrottle throttle_;
  bool aborted_ = false;
};

}  // namespace orvane
