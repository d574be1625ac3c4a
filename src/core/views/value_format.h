#pragma once
// The text forms of positions and readings that the views show. The plain routines read
// the three display settings of section "Listing" (gViews.format), the calibration
// lookups and the VSX3300 input channel; the "As" forms (data/value_text.h) take the
// formats as arguments.
//
// Every routine writes at most outSize bytes including the terminator and returns out.

#include <cstddef>
#include <cstdint>

#include "data/value_text.h"

namespace orvane {

// AppendInputNumber's record index for the live reading.
constexpr int kLiveReading = -1;

char* FormatLatLong(int32_t value, int axis, char* out, std::size_t outSize);

char* FormatReading(int channel, uint8_t raw, char* out, std::size_t outSize);

// Appends " [n]" to the reading text in out when channel is the VSX3300 input channel and
// the record (or, for kLiveReading, the controller now) names an input number.
char* AppendInputNumber(int channel, int recordIndex, char* out, std::size_t outSize);

// Appends the suffix " [n]" of input number n.
char* AppendInputSuffix(int inputNumber, char* out, std::size_t outSize);

}  // namespace orvane
