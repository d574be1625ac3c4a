#pragma once
// Start-up once this copy knows it is the only one: the program's folders, the frame at
// its saved place, the child windows open at the last exit, the sign-on picture.

namespace orvane::ui {

class FrameWindow;

// Returns the frame, shown, with its initialisation posted; nullptr after a start-up
// failure has been reported (the program then ends).
FrameWindow* StartUp();

}  // namespace orvane::ui
