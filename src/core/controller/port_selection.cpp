/*
 * Builds the port dialog's list from the system ports, the stored "PC Port" setting and DEMO, and
 * marks the stored entry. On OK it writes the chosen name back and posts a frame request to reopen
 * the port. SamePort decides both whether the stored name is already listed and which entry is
 * selected, by comparing the device paths DevicePathForPort gives.
 */
#include "controller/port_selection.h"

#include <strings.h>

#include "base/frame_requests.h"
#include "base/shell.h"
#include "controller/serial_device.h"
#include "data/settings_file.h"
#include "data/settings_keys.h"

namespace orvane {
namespace {

bool IsDemo(const std::string& name) { return strcasecmp(name.c_str(), kDemoPortName) == 0; }

}  // namespace

bool SamePort(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // Checked first: the device path of DEMO would start the simulated controller.
  if (IsDemo(a) || IsDemo(b)) return IsDemo(a) && IsDemo(b);
  const std::string device = DevicePathForPort(a);
  // An empty path means the name reaches no device, so two different unmappable names such as
  // "FOO" and "BAR" never match through their shared empty path.
  return !device.empty() && device == DevicePathForPort(b);
}

PortChoices OpenPortsBox(const std::vector<SerialPortName>& systemPorts) {
  PortChoices choices;
  choices.stored = ReadSettingText(keys::kPort, keys::kPcPort, keys::kDefaultPort);
  bool storedListed = false;
  for (const SerialPortName& port : systemPorts) {
    choices.names.push_back(port.path);
    choices.labels.push_back(port.label);
    storedListed = storedListed || SamePort(port.path, choices.stored);
  }
  // The stored name is appended only when no system port reaches it, when it is not DEMO (added
  // next anyway) and when it is non-empty.
  if (!storedListed && !IsDemo(choices.stored) && !choices.stored.empty()) {
    choices.names.push_back(choices.stored);
    choices.labels.push_back(choices.stored);
  }
  choices.names.push_back(kDemoPortName);
  choices.labels.push_back(kDemoPortName);
  // The first matching entry wins; with no match, selected stays -1.
  for (std::size_t i = 0; i < choices.names.size(); ++i) {
    if (!SamePort(choices.names[i], choices.stored)) continue;
    choices.selected = static_cast<int>(i);
    break;
  }
  return choices;
}

void AcceptPortsBox(const PortChoices& choices, int chosen) {
  const bool listed = chosen >= 0 && chosen < static_cast<int>(choices.names.size());
  // An index outside the list, such as -1, keeps the stored name, so OK still rewrites it and
  // posts the reopen.
  const std::string& name = listed ? choices.names[static_cast<std::size_t>(chosen)] : choices.stored;
  WriteSetting(keys::kPort, keys::kPcPort, name.c_str());
  GetShell().PostFrameRequest(REQ_OPEN_PORT);
}

bool ReadReopenWhenBack() { return ReadSettingInt(keys::kPort, keys::kReopenWhenBack, 1) != 0; }

void StoreReopenWhenBack(bool on) { WriteSetting(keys::kPort, keys::kReopenWhenBack, on ? "1" : "0"); }

}  // namespace orvane
