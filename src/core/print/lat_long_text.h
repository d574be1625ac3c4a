#pragma once
// A latitude or longitude as the user types it for the printed plot's area.

#include <cstdint>
#include <string_view>

namespace orvane {

// Degrees, minutes and seconds separated by blanks, each a decimal number: "33 52 7.68 S",
// "-33 52 7.68", "151 32.5 E", "151.5". With a last word beginning with N, E, S or W
// (either case) the numbers before it are a magnitude, negative for S and W; without one a
// leading "-" on the degrees makes the whole position negative, also when the degrees are
// 0 ("-0 7 39"). Each part is truncated to whole milliseconds of arc on its own and the
// sum is taken in 64 bits. False when the text is no position: no number, more than three,
// a word that is no number, a sign anywhere but before the degrees of an unlettered text.
bool ParseLatLongText(std::string_view text, int64_t& milliseconds);

}  // namespace orvane
