#pragma once
// The printed plot's title block: what the page needs to stand alone (the data file, the
// survey's first and last record, the channel, the scale as 1:N and as a bar, a north arrow,
// the corners' positions and the colour legend), laid out in tenths of a millimetre.

#include <cstdint>

#include "print/plot_page.h"
#include "print/print_plot.h"
#include "print/print_target.h"

namespace orvane {

// The gap the block keeps from the dots, and the longest scale bar: tenths of a millimetre.
constexpr int64_t kTitleBlockGap = 100;
constexpr int64_t kScaleBarMaxLength = 500;

// The scale 1:N of metresPerTenth metres on the ground a tenth of a millimetre on paper.
int64_t ScaleDenominator(double metresPerTenth);

// The scale bar: the longest of 1, 2 or 5 times a power of ten metres no longer than
// maxLength tenths at metresPerTenth, and its length in tenths. False when not even a metre
// fits.
bool ScaleBar(double metresPerTenth, int64_t maxLength, int64_t& metres, int64_t& length);

// Where a block of width by height goes on a printable area of pageWidth by pageHeight with
// the dots within dots: below them, above, right or left, kTitleBlockGap away, the first of
// those with room. When none has, the block goes over the dots in the area's bottom-left
// corner: the dots stay where they are either way, so the printed scale holds.
PrintRect PlaceTitleBlock(const PrintRect& dots, int64_t width, int64_t height, int64_t pageWidth,
                          int64_t pageHeight);

// The block for the dots of mapping in area (showing bounds) on page, in the Plot's
// channel, breaks and position format. False when the printer reports no font.
bool LayOutTitleBlock(PrintTarget& target, const PlotPageMapping& mapping, const PrintRect& area,
                      const MapRect& bounds, const PrintablePage& page, int32_t dotSize,
                      const DotColouring& colouring, PrintTitleBlock& block);

}  // namespace orvane
