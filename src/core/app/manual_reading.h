#pragma once
// The manual reading dialog's rules: the values it offers when it opens and what its OK
// accepts into the manual reading (gReading.manual), which the caller then stores as a
// record with the manual source.

#include <string>

#include "data/record_faults.h"  // the limits of a position

namespace orvane {

struct ManualReadingForm {
  std::string latitude;   // milliseconds of arc, north positive
  std::string longitude;  // milliseconds of arc, east positive
  std::string reading[4];
};

// The current position and readings, or their averages while averaging is on. While
// recording the averages are only looked at: the next record still gets them.
ManualReadingForm ManualReadingPrefill();

// OK: refuses with a message box owned by the dialog (false), or sets the manual reading
// (true). A reading outside 0..255 becomes 0 or 255.
bool AcceptManualReading(const ManualReadingForm& form);

}  // namespace orvane
