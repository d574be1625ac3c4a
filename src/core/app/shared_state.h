#pragma once
// The reset of the application state that the frame's initialisation starts with.

namespace orvane {

// Every state object back to its start-up value, each through the reset defined with it:
// the survey, the readings, the calibration, the state word, the link (an open port
// closed), the accessory, the views (what the windows measured stays), the recording
// engine, the capture journal (none open), the recovery question, the calibration editor,
// the background map and the busy count. Two things come from outside the program and stay:
// the paths, worked out from the environment (InitialisePaths), and a data file named on
// the command line, which waits for the end of this start-up.
void ResetSharedState();

}  // namespace orvane
