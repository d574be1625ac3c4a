#pragma once
// The frame's requests: initialisation, opening the port and the port-opened follow-up; and
// the start of the frame's timer, which a stopped exit also uses.

namespace orvane {

// Starts the frame's one-second timer; when it cannot be set, a message box and the status
// line say so.
void StartFrameTimer();

// REQ_INITIALISE: resets the shared state, loads the settings and the calibration files,
// starts the frame timer, applies the first-run layout, takes the recording header and
// posts REQ_OPEN_PORT, after the question when the capture journal holds records.
void InitialiseFrame();

// Carries out frame request code 1, 2 or 3. Returns false for a code the window system
// carries out itself (4, reload the fonts).
bool HandleFrameRequest(int code);

}  // namespace orvane
