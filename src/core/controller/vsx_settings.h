#pragma once
// The VSX3300 dialog's work. Its check boxes take effect at OK, so Cancel, or declining
// to switch another accessory mode off, leaves the settings file and the controller as
// they were.

#include <string>

namespace orvane {

struct VsxFields {
  bool enabled = false;        // "Enable VSX3300 mode"
  std::string initialChannel;  // the input selected when recording starts
  std::string channelCount;    // inputs the switch steps through, 1 to 99
  bool increment = false;      // step the input while recording
  std::string inputChannel;    // the RF channel carrying the switch's signal, 1 to 4
};

// What the program uses now: the mode as it is (not as last stored, which a port open
// may not have written yet), the stepping, the number of inputs and the RF channel.
VsxFields OpenVsxBox();

// The up/down arrows beside the three edits: +1 for up, -1 for down. The initial channel
// stays within 1 and the number of channels, the number of channels within the initial
// channel (at least 1) and 99, the RF channel within 1 and 4.
void StepInitialChannel(VsxFields& fields, int step);
void StepChannelCount(VsxFields& fields, int step);
void StepInputChannel(VsxFields& fields, int step);

// "Set inital channel now": selects the typed input at once. False when the mode is not
// ticked or a field was refused (its message shown).
bool SetVsxChannelNow(const VsxFields& fields);

// OK: checks the fields, stores them and configures the controller. False when the
// dialog stays open (a field refused, VSX with a distance interval, or another mode's
// switch declined), with nothing written or sent.
bool AcceptVsxBox(const VsxFields& fields);

}  // namespace orvane
