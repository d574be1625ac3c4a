#pragma once
// The controller's accessory port: VSX3300 input switch, AR3000A scanner or differential
// GPS input, at most one at a time.

#include <cstdint>

namespace orvane {

extern int32_t gVsxChannelCount;  // number of VSX3300 inputs, 1..99
extern int32_t gVsxInputChannel;  // which RF channel carries the VSX3300 signal, 0-based

// Sends the VSX3300 configuration after a port open or the VSX3300 dialog's OK.
// 1 when every command went out, 0 when declined or a send failed.
int ApplyVsxMode();
int ApplyAr3000aMode();
int ApplyGpsDiffMode();

int SendVsxEnable(int on);    // "MS %d"
int SendVsxInitialChannel();  // "MC %d" with the "Inital channel" setting
int SendVsxStepMode();        // "MI 1" when stepping with an interval under 2 s, else "MI 0"
void SendVsxNextChannel();    // "MC %d" with the next input, wrapping to 1

}  // namespace orvane
