#pragma once
// Numbers typed into dialogs. A field must hold one number and nothing else (spaces
// around it aside): "12abc" and "" are not numbers, so a typing slip is refused instead
// of being read as 12 or 0. The C library's locale, which the window system sets from the
// desktop, never makes a comma the decimal point.

#include <cstdint>

namespace orvane {

// An optional sign and decimal digits; true with the value when it fits 64 bits.
bool ParseInteger(const char* text, int64_t& value);

// An optional sign, digits with an optional fraction and exponent; true with the value
// when it is finite ("inf", "nan" and overflows are refused).
bool ParseNumber(const char* text, double& value);

}  // namespace orvane
