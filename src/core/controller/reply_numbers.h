#pragma once
// The numbers in the controller's replies: decimal, each after optional blanks, with an
// optional sign, read one after the other until one is missing.

#include <cstdint>

namespace orvane {

// Reads up to `count` numbers from text into values. A number outside low..high counts
// as missing, and so does every number after a missing one. Returns how many were read.
int ReadReplyNumbers(const char* text, int64_t low, int64_t high, int64_t* values, int count);

}  // namespace orvane
