#pragma once
// What the user types into a dialog's edit boxes: whole numbers, and texts that must fit
// a fixed field.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane {

enum class TypedNumber {
  Empty,       // nothing but blanks
  NotANumber,  // anything but blanks, an optional sign and decimal digits
  Number,
};

// Reads text made of optional blanks, an optional sign, decimal digits and optional blanks.
// A number too large for 64 bits reads as the largest (or smallest) 64-bit value, so a
// range check refuses it like any other number out of range.
TypedNumber ReadTypedInteger(std::string_view text, int64_t& value);

// A decimal number (optional blanks, an optional sign, digits with at most one '.', at
// least one digit, optional blanks) in units of 10^-places: "1.005" with 3 places is 1005.
// Digits beyond the places round half away from zero, exactly, without going through
// binary floating point. Too large a number reads as the largest (or smallest) value.
TypedNumber ReadTypedDecimal(std::string_view text, int places, int64_t& scaled);

// A number as the user may type any value (optional blanks, an optional sign, digits with
// an optional fraction and exponent, optional blanks), the decimal mark always a point. A
// number beyond double precision, "inf" or "nan" is not a number.
TypedNumber ReadTypedReal(std::string_view text, double& value);

// The UTF-8 text cut to at most size - 1 bytes (a field of size bytes with its terminating
// zero) without splitting a character. Text in a single-byte code page (files written
// elsewhere) has no UTF-8 character at the cut and is cut plainly.
std::string CutText(std::string_view text, std::size_t size);

}  // namespace orvane
