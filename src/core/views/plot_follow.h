#pragma once
// Follow: while recording, the Plot keeps the current position in the middle of its view.
// The drive's first fix on an empty store sets a scale of about a kilometre around it; a
// position leaving the middle 80 % of the plot area scrolls it back to the centre in one
// step. A manual scroll stops following until the next Start.

namespace orvane {

// The setting is on and no manual scroll has stopped it since Start.
bool PlotFollowOn();
// On and recording: the view follows and the current position is drawn.
bool PlotFollowing();

// The pop-up menu's "Follow": writes the setting and follows again after a manual scroll.
void PlotSetFollow(bool on);

// Recording starts: follow again; a drive on an empty store takes its scale from the first fix.
void PlotFollowStart();

// Each one-second tick while recording: the current position, when fresh, keeps the view.
void PlotFollowTick();

}  // namespace orvane
