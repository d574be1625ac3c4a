#pragma once
// The meaning of the controller's replies. Runs on the reader thread.

namespace orvane {

// Acts on one valid frame body. True when the keyword was recognised.
bool HandleControllerReply(const char* body);

// Shows the result of a GPS self test ("ET" text after the keyword). True when a
// result was shown in a box or the test passed.
bool ReportGpsSelfTest(const char* text);

}  // namespace orvane
