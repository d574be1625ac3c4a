#pragma once
// The meaning of the controller's replies. Runs on the reader thread.

#include <atomic>

namespace orvane {

// Set while the GPS dialog is open: the self-test result is shown in a box over it.
extern std::atomic<bool> gGpsDialogOpen;
// Set while the calibration editor is open: its graph is redrawn on every reading.
extern std::atomic<bool> gCalEditorOpen;

// Acts on one valid frame body. Returns 1 when the keyword was recognised, else 0.
int HandleControllerReply(const char* body);

// Shows the result of a GPS self test ("ET" text after the keyword). Returns 1 when a
// result was shown in a box or the test passed, else 0.
int ReportGpsSelfTest(const char* text);

}  // namespace orvane
