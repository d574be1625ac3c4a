#pragma once
// Which picture each button of the Plot's and the Chart's strips shows, and whether the
// Plot's pop-up menu opens. The windows ask and draw; they decide nothing.

#include <cstdint>

#include "data/survey.h"

namespace orvane {

enum class ButtonLook { Up, Down, Greyed };

// What the buttons' looks depend on.
struct ViewButtonFacts {
  int32_t records;    // records in the store
  bool currentFresh;  // the controller's current position is fresh
  int32_t channel;    // the view's chosen channel (the Plot's: 0..3, All, Best)
};

// Button k (0 leftmost) of the Plot's strip, held down or not. Channels are greyed with an
// empty store and the chosen one stays pressed; the zoom buttons are greyed with nothing to
// zoom on (Zoom In and Out have the current position when it is fresh, Zoom Auto only
// records); the others show pressed while held.
ButtonLook PlotButtonLook(int k, bool held, const ViewButtonFacts& facts);

// Channel button k of the Chart's strip: greyed with an empty store, the chosen one pressed.
ButtonLook ChartButtonLook(int k, const ViewButtonFacts& facts);

// The facts as they stand: the store, the current reading, the Plot's or the Chart's channel.
ViewButtonFacts PlotButtonFacts();
ViewButtonFacts ChartButtonFacts();

// The Plot's pop-up menu opens only over a survey.
inline bool PlotPopupMenuOffered(const Survey& survey) { return survey.records.count > 0; }

}  // namespace orvane
