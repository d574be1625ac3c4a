#include "controller/serial_port_list.h"

#include <dirent.h>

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

std::vector<std::string> ListSerialPorts(const std::string& ttyClassFolder, const std::string& deviceFolder) {
  std::vector<std::string> ports;
  DIR* folder = opendir(ttyClassFolder.c_str());
  if (folder == nullptr) return ports;
  while (const dirent* item = readdir(folder)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    const std::string entry = ttyClassFolder + "/" + name;
    if (!FileExists(entry + "/device") || IsEmptyUartSlot(entry)) continue;
    ports.push_back(deviceFolder + "/" + name);
  }
  closedir(folder);
  std::sort(ports.begin(), ports.end(), NaturalLess);
  return ports;
}

}  // namespace orvane
