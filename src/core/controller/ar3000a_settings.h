#pragma once
// The AR3000A dialog's work: four frequencies, each with its mode and attenuator, and the
// receiver's baud rate, sent to the controller as one "AC" body.

#include <cstddef>
#include <string>

namespace orvane {

constexpr int kAr3000aModeCount = 6;
constexpr const char* kAr3000aModes[kAr3000aModeCount] = {"NFM", "WFM", "AM", "LSB", "USB", "CW"};
constexpr int kAr3000aBaudRateCount = 2;
constexpr const char* kAr3000aBaudRates[kAr3000aBaudRateCount] = {"4800", "9600"};

// The receiver tunes from 100 kHz to 2036 MHz.
constexpr const char* kAr3000aLowestMHz = "0.1";
constexpr const char* kAr3000aHighestMHz = "2036";
constexpr std::size_t kFrequencyFieldSize = 32;  // characters a frequency edit takes

struct Ar3000aFields {
  bool enabled = false;
  std::string frequency[4];  // MHz, as typed
  int mode[4] = {};          // into kAr3000aModes
  bool attenuator[4] = {};
  int baudRate = 0;  // into kAr3000aBaudRates
};

// The stored settings; a mode or baud rate that is not one of the entries shows the
// default entry.
Ar3000aFields OpenAr3000aBox();

// OK: every frequency must be a number of MHz the receiver tunes to, and the whole body
// must fit one frame. False when the dialog stays open (a field refused or another mode's
// switch declined), with nothing written or sent.
bool AcceptAr3000aBox(const Ar3000aFields& fields);

}  // namespace orvane
