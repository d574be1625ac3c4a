#pragma once
// The controller's bytes read a second time, from the protocol alone and with none of the
// program's code, for the controller_link target to hold the link against. Lines end at CR;
// a line is a frame when it is "#", a body, ":" and two hexadecimal digits (either case)
// that equal the body's CRC-8/MAXIM. A chunk ends at a NUL; more than 1023 characters
// without a CR drop the partial line. "RA" (any case, then one separator) carries up to
// five unsigned 32-bit numbers: readings of channels 1 to 4 (their low 8 bits), then the
// input; "RP" up to two signed 32-bit numbers: latitude, then longitude. A number is
// decimal after optional blanks, with an optional sign; the first that is missing or out
// of range ends the list, and what is missing keeps its earlier value.

#include <cstddef>
#include <cstdint>
#include <string>

namespace orvane::fuzz {

struct ControllerValues {
  int32_t latitude = 0;
  int32_t longitude = 0;
  uint8_t reading[4] = {};
  uint8_t inputNumber = 0;
};

class ControllerReader {
 public:
  // One chunk of received bytes, as the link is handed it.
  void Feed(const uint8_t* bytes, std::size_t count);
  const ControllerValues& Values() const { return values_; }

 private:
  void Line(const std::string& line);
  void Body(const std::string& body);

  std::string pending_;  // after the last CR
  ControllerValues values_;
};

}  // namespace orvane::fuzz
