#pragma once
// The reset of the shared survey state that the frame's initialisation starts with.

namespace orvane {

// Record count 0, tag count 0, state word 0, controller state zeroed, link countdowns
// at their start values, port marked closed, busy count 0, data file name empty, no
// capture journal open, no question about recovered records pending, no background map,
// start-up not over (a data file named from outside waits for it).
void ResetSharedState();

}  // namespace orvane
