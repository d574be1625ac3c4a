#include "controller/serial_port_list.h"

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <fstream>

#include "base/file_names.h"

namespace orvane {
namespace {

// A serial driver lists a slot for every UART it might have; "type" 0 is a slot where it
// found none.
bool IsEmptyUartSlot(const std::string& entry) {
  std::ifstream type(entry + "/type");
  int value = -1;
  return type >> value && value == 0;
}

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

struct DigitRun {
  std::size_t length;       // digits in the run
  std::string significant;  // without its leading zeros
};

// The first line of a sysfs attribute, without its line end; "" when there is none. Sysfs
// attributes are regular files: reading one never waits on a device.
std::string Attribute(const std::string& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

// The tty's "device" is the USB interface (or, for a USB serial converter, a port below
// it); the USB device that names the adapter is the first folder above it with an
// "idVendor". Paths are resolved by the kernel, so ".." climbs from the link's target.
std::string UsbDeviceFolder(const std::string& ttyEntry) {
  std::string folder = ttyEntry + "/device";
  for (int up = 0; up < 3; ++up, folder += "/..") {
    if (FileExists(folder + "/idVendor")) return folder;
  }
  return {};
}

// "FTDI FT232R USB UART (A50285BI) — ttyUSB0"; an adapter that names nothing shows its
// by-id name.
std::string AdapterLabel(const std::string& ttyEntry, const std::string& byIdName, const std::string& node) {
  std::string text;
  const std::string usb = UsbDeviceFolder(ttyEntry);
  if (!usb.empty()) {
    for (const char* attribute : {"/manufacturer", "/product"}) {
      const std::string part = Attribute(usb + attribute);
      if (part.empty()) continue;
      if (!text.empty()) text += ' ';
      text += part;
    }
    const std::string serial = Attribute(usb + "/serial");
    if (!serial.empty()) text += (text.empty() ? "(" : " (") + serial + ")";
  }
  return (text.empty() ? byIdName : text) + " \u2014 " + node;
}

// The tty a by-id link leads to ("../../ttyUSB0" leads to ttyUSB0), "" when it is no link.
std::string LinkedNode(const std::string& link) {
  char target[4096];
  const ssize_t length = readlink(link.c_str(), target, sizeof target - 1);
  if (length <= 0) return {};
  const std::string path(target, static_cast<std::size_t>(length));
  return path.substr(path.rfind('/') + 1);
}

// The ttys backed by a device, less empty UART slots.
std::vector<std::string> DeviceTtys(const std::string& ttyClassFolder) {
  std::vector<std::string> nodes;
  DIR* folder = opendir(ttyClassFolder.c_str());
  if (folder == nullptr) return nodes;
  while (const dirent* item = readdir(folder)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    const std::string entry = ttyClassFolder + "/" + name;
    if (!FileExists(entry + "/device") || IsEmptyUartSlot(entry)) continue;
    nodes.push_back(name);
  }
  closedir(folder);
  std::sort(nodes.begin(), nodes.end(), NaturalLess);
  return nodes;
}

struct ByIdLink {
  std::string node;
  std::string name;
};

// The stable names of the listed ttys, by tty and then by name.
std::vector<ByIdLink> ByIdLinks(const std::string& byIdFolder, const std::vector<std::string>& nodes) {
  std::vector<ByIdLink> links;
  DIR* folder = opendir(byIdFolder.c_str());
  if (folder == nullptr) return links;
  while (const dirent* item = readdir(folder)) {
    const std::string name = item->d_name;
    const std::string node = LinkedNode(byIdFolder + "/" + name);
    if (std::find(nodes.begin(), nodes.end(), node) != nodes.end()) links.push_back({node, name});
  }
  closedir(folder);
  std::sort(links.begin(), links.end(), [](const ByIdLink& a, const ByIdLink& b) {
    if (a.node != b.node) return NaturalLess(a.node, b.node);
    return NaturalLess(a.name, b.name);
  });
  return links;
}

DigitRun RunAt(const std::string& text, std::size_t start) {
  std::size_t end = start;
  while (end < text.size() && IsDigit(text[end])) ++end;
  std::size_t first = start;
  while (first < end && text[first] == '0') ++first;
  return {end - start, text.substr(first, end - first)};
}

}  // namespace

bool NaturalLess(const std::string& a, const std::string& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (!IsDigit(a[i]) || !IsDigit(b[j])) {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
      continue;
    }
    const DigitRun x = RunAt(a, i);
    const DigitRun y = RunAt(b, j);
    if (x.significant.size() != y.significant.size()) return x.significant.size() < y.significant.size();
    if (x.significant != y.significant) return x.significant < y.significant;
    if (x.length != y.length) return x.length < y.length;  // "ttyS1" before "ttyS01"
    i += x.length;
    j += y.length;
  }
  return a.size() - i < b.size() - j;
}

std::vector<SerialPortName> ListSerialPorts(const std::string& ttyClassFolder,
                                            const std::string& deviceFolder) {
  const std::vector<std::string> nodes = DeviceTtys(ttyClassFolder);
  const std::string byIdFolder = deviceFolder + "/serial/by-id";
  std::vector<SerialPortName> ports;
  for (const ByIdLink& link : ByIdLinks(byIdFolder, nodes)) {
    ports.emplace_back(byIdFolder + "/" + link.name,
                       AdapterLabel(ttyClassFolder + "/" + link.node, link.name, link.node));
  }
  for (const std::string& node : nodes) ports.emplace_back(deviceFolder + "/" + node);
  return ports;
}

}  // namespace orvane
