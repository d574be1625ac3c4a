// The settings file reader and writer on any file, section, key and value. A write that
// succeeds reads back as written (without the blanks around it) and leaves every other key
// as it was; a refused write leaves the file byte for byte as it was.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "data/profile_file.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::fuzz;

namespace {

constexpr std::size_t kLong = 4096;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::string Trim(const std::string& text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsBlank(text[begin])) ++begin;
  while (end > begin && IsBlank(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

bool SameName(const std::string& a, const std::string& b) {
  const std::string x = Trim(a);
  const std::string y = Trim(b);
  if (x.size() != y.size()) return false;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (lower(x[i]) != lower(y[i])) return false;
  }
  return true;
}

// C strings end at their first NUL, as the callers' strings do.
std::string Text(FuzzedDataProvider& in, std::size_t longest) {
  const std::string raw = in.ConsumeRandomLengthString(longest);
  return raw.substr(0, raw.find('\0'));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string file = ScratchPath("ORVANE.ini");
  FuzzedDataProvider in(data, size);
  const std::string section = Text(in, 40);
  const std::string key = Text(in, 40);
  const std::string value = Text(in, 300);
  const std::string otherSection = Text(in, 40);
  const std::string otherKey = Text(in, 40);
  const std::string contents = in.ConsumeRemainingBytesAsString();
  WriteFile(file, reinterpret_cast<const uint8_t*>(contents.data()), contents.size());

  const std::string read = ReadProfileString(section.c_str(), key.c_str(), "", kLong, file);
  Check(read.size() < kLong, "a read longer than its buffer");
  ReadProfileInt(section.c_str(), key.c_str(), 0, file);
  const std::string otherBefore = ReadProfileString(otherSection.c_str(), otherKey.c_str(), "\x01", kLong, file);

  if (!WriteProfileString(section.c_str(), key.c_str(), value.c_str(), file)) {
    Check(ReadFile(file) == contents, "a refused write changed the file");
    return 0;
  }
  Check(ReadProfileString(section.c_str(), key.c_str(), "\x01", kLong, file) == Trim(value).substr(0, kLong - 1),
        "a written value reads back differently");
  if (!(SameName(section, otherSection) && SameName(key, otherKey))) {
    Check(ReadProfileString(otherSection.c_str(), otherKey.c_str(), "\x01", kLong, file) == otherBefore,
          "a write changed another key");
  }
  return 0;
}
