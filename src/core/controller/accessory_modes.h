#pragma once
// The controller's accessory port: VSX3300 input switch, AR3000A scanner or differential
// GPS input, at most one at a time.

#include <cstdint>

namespace orvane {

// The VSX3300 settings the program keeps in memory, read at start-up and set by its dialog.
struct AccessoryState {
  int32_t vsxChannelCount;  // number of VSX3300 inputs, 1..99
  int32_t vsxInputChannel;  // which RF channel carries the VSX3300 signal, 0-based
};

extern AccessoryState gAccessory;

// Ten inputs on channel 1: what a start with nothing stored leaves.
void ResetAccessoryState();

enum class AccessoryMode { Vsx3300, Ar3000a, GpsDiff };

// What the AR3000A and differential-GPS settings hold when none is stored; the dialogs
// show these and the Apply routines send them.
constexpr const char* kAr3000aDefaultFrequency[4] = {"88.0", "89.0", "90.0", "91.0"};
constexpr const char* kAr3000aDefaultMode = "WFM";
constexpr const char* kDefaultAccessoryBaudRate = "4800";

// Enabling `mode` switches the other modes off: asks about each one that is on, in the
// program's order. False when the user declined; nothing has changed then.
bool ConfirmAccessorySwitch(AccessoryMode mode);

// `mode` is now the one in use: its state bit is set, the others' are cleared and their
// "Enable" keys written "0".
void TakeAccessoryPort(AccessoryMode mode);

// Whether an Apply routine still asks before switching another mode off, or its dialog
// has asked already (and wrote its settings only after a Yes).
enum class Confirmation { Ask, Given };

// Sends the configuration after a port open or a dialog's OK. True when every command
// went out; false when declined or a send failed. Enabling VSX3300 mode also stores it as
// enabled, so the next start shows the mode the controller was given.
bool ApplyVsxMode(Confirmation confirmation = Confirmation::Ask);
bool ApplyAr3000aMode(Confirmation confirmation = Confirmation::Ask);
bool ApplyGpsDiffMode(Confirmation confirmation = Confirmation::Ask);

// How the VSX3300 input advances while recording, when stepping is on: with a record
// interval under 2 s the controller steps it itself, else the program selects the next
// input after each record.
enum class InputStepping { None, ByController, PerRecord };
InputStepping VsxInputStepping(int intervalSeconds);

bool SendVsxEnable(bool on);                // "MS %d"
bool SendVsxInitialChannel();               // "MC %d" with the "Inital channel" setting
bool SendVsxStepMode(int intervalSeconds);  // "MI 1" when the controller steps, else "MI 0"
void SendVsxNextChannel();                  // "MC %d" with the next input, wrapping to 1

}  // namespace orvane
