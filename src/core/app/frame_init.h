#pragma once
// The frame's requests: initialisation, opening the port and the port-opened follow-up.

namespace orvane {

// REQ_INITIALISE: resets the shared state, loads the settings and the calibration files,
// posts REQ_OPEN_PORT, starts the frame timer, applies the first-run layout and takes the
// recording header.
void InitialiseFrame();

// Carries out frame request code 1, 2 or 3. Returns false for a code the window system
// carries out itself (4, reload the fonts).
bool HandleFrameRequest(int code);

}  // namespace orvane
