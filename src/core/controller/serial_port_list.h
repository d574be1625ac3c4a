#pragma once
// The serial ports of this computer, found without opening any of them: opening a serial
// device can wait for its carrier and pulses its modem lines, which some equipment
// takes as a command.

#include <string>
#include <vector>

namespace orvane {

// Every tty the kernel backs with a device (virtual consoles and pseudo-terminals have
// none), less the UART slots it probed and found empty ("type" 0), as device paths in
// `deviceFolder`, in natural order (ttyS2 before ttyS10). The folders are parameters so
// tests can lay out their own.
std::vector<std::string> ListSerialPorts(const std::string& ttyClassFolder = "/sys/class/tty",
                                         const std::string& deviceFolder = "/dev");

// Text order with runs of digits compared as numbers.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace orvane
