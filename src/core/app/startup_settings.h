#pragma once
// The settings the frame loads at initialisation, in the order the program has always
// read them, into the variables of the subsystems that use them.

namespace orvane {

void LoadStartupSettings();

}  // namespace orvane
