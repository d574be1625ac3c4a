#pragma once
// The serial ports of this computer, found without opening any of them: opening a serial
// device can wait for its carrier and pulses its modem lines, which some equipment
// takes as a command.

#include <string>
#include <utility>
#include <vector>

namespace orvane {

struct SerialPortName {
  // A port known only by its path shows that path; implicit, so a list of paths is a list
  // of ports.
  SerialPortName(const std::string& devicePath) : path(devicePath), label(devicePath) {}
  SerialPortName(std::string devicePath, std::string text)
      : path(std::move(devicePath)), label(std::move(text)) {}
  bool operator==(const SerialPortName&) const = default;

  std::string path;   // what is stored and opened
  std::string label;  // what the port list shows
};

// First the stable names of USB adapters (deviceFolder/serial/by-id/..., which stay the
// same when a replugged adapter comes back as another ttyUSB), each shown with the maker,
// product and serial number its USB device reports: "FTDI FT232R USB UART (A50285BI) —
// ttyUSB0". Then every tty the kernel backs with a device (virtual consoles and
// pseudo-terminals have none), less the UART slots it probed and found empty ("type" 0),
// as device paths in `deviceFolder`. Each group in natural order of the tty (ttyS2
// before ttyS10). The folders are parameters so tests can lay out their own.
std::vector<SerialPortName> ListSerialPorts(const std::string& ttyClassFolder = "/sys/class/tty",
                                            const std::string& deviceFolder = "/dev");

// Text order with runs of digits compared as numbers.
bool NaturalLess(const std::string& a, const std::string& b);

}  // namespace orvane
