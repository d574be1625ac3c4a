#pragma once
// The record the Plot and the Chart mark (Show Location in the Listing, Show in the Text
// Tags window).

namespace orvane {

// Marks record index (mark non-zero) or removes the mark (mark zero) and repaints the
// window. 0 when index is not a record's, and nothing changes; else 1.
int PlotMarkRecord(int index, int mark);
int ChartMarkRecord(int index, int mark);

}  // namespace orvane
