#pragma once
// The differential-GPS dialog's work: the correction input on or off, and its baud rate.

namespace orvane {

constexpr int kGpsDiffBaudRateCount = 4;
constexpr const char* kGpsDiffBaudRates[kGpsDiffBaudRateCount] = {"1200", "2400", "4800", "9600"};

struct GpsDiffFields {
  bool enabled = false;
  int baudRate = 0;  // into kGpsDiffBaudRates
};

// The stored settings; a baud rate that is not one of the entries shows "4800".
GpsDiffFields OpenGpsDiffBox();

// OK: stores the settings and configures the controller. False when the dialog stays
// open because another mode's switch was declined; nothing is written or sent then.
bool AcceptGpsDiffBox(const GpsDiffFields& fields);

}  // namespace orvane
