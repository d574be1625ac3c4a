#pragma once
// Numbers typed into a dialog's edit box. A field holds the number and nothing else:
// blanks around it are allowed, anything after it is not, so "12x" is refused rather
// than read as 12.

#include <cstdint>
#include <string_view>

namespace orvane {

enum class FieldNumber {
  Empty,       // nothing but blanks
  NotANumber,  // anything but blanks, an optional sign and the number
  Number,
};

// A whole number: optional sign and decimal digits. One too large for 64 bits reads as
// the largest (or smallest) 64-bit value, so a range check refuses it like any other.
FieldNumber ReadWholeNumber(std::string_view text, int64_t& value);

// A decimal number (optional sign, digits with at most one '.', at least one digit) in
// units of 10^-places: "1.005" with 3 places is 1005. Digits beyond the places round half
// away from zero, exactly, without going through binary floating point.
FieldNumber ReadDecimalNumber(std::string_view text, int places, int64_t& scaled);

}  // namespace orvane
