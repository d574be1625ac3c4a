#pragma once
// The port dialog's work: which ports it offers, which one it shows chosen, and what
// choosing one does.

#include <string>
#include <vector>

#include "controller/serial_port_list.h"

namespace orvane {

struct PortChoices {
  // The computer's serial ports, then the stored port when it is not among them (a
  // device that is unplugged now, or a name from another computer), then DEMO.
  std::vector<std::string> names;
  std::vector<std::string> labels;  // what the list shows for each name
  int selected = -1;                // the stored port's entry
  std::string stored;               // "PC Port" as it was at opening
};

// Opening: the list from the computer's ports (see ListSerialPorts) and the stored name.
PortChoices OpenPortsBox(const std::vector<SerialPortName>& systemPorts);

// OK: stores the chosen entry (the stored name when none is chosen) and asks the frame to
// reopen the controller port on it, also when it is the port open now.
void AcceptPortsBox(const PortChoices& choices, int chosen);

// "Reopen a port that comes back" ("Port" / "Reopen when back", on unless 0): read by the
// dialog's check box and by each port open, stored at OK.
bool ReadReopenWhenBack();
void StoreReopenWhenBack(bool on);

// Whether two port names reach the same device: "COM1", "com1" and "/dev/ttyS0" do;
// "/dev/ttyUSB1" and "/dev/ttyUSB10" do not.
bool SamePort(const std::string& a, const std::string& b);

}  // namespace orvane
