// The calibration file reader and the lookup on any bytes. A refused file leaves the table
// as it was; a read table holds 0 to 256 points, writes back as the file's own bytes, and
// gives a lookup whose every value lies between the smallest and largest point values.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "data/calibration.h"
#include "files/cal_file.h"
#include "fuzz_support.h"

using namespace orvane;
using namespace orvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string input = ScratchPath("input.CAL");
  static const std::string written = ScratchPath("written.CAL");
  WriteFile(input, data, size);
  InstallDefaultCalTable(0);
  const CalTable before = gCal[0];
  if (!LoadCalFile(input.c_str(), 0)) {
    Check(std::memcmp(&gCal[0], &before, sizeof before) == 0, "a refused file changed the table");
    return 0;
  }
  const CalTable& table = gCal[0];
  Check(table.count >= 0 && table.count <= kCalCapacity, "point count out of bounds");

  Check(WriteCalFile(written.c_str(), 0), "a table read could not be written back");
  const std::string bytes = ReadFile(written);
  Check(bytes.size() == static_cast<std::size_t>(kCalHeaderSize + 4 + table.count * kCalPointSize),
        "the written file has the wrong length");
  Check(std::memcmp(bytes.data(), data, bytes.size()) == 0, "the written file differs from what was read");

  BuildCalLookup(0);
  float low = INFINITY;
  float high = -INFINITY;
  bool finite = true;
  for (int k = 0; k < table.count; ++k) {
    finite = finite && std::isfinite(table.points[k].value);
    low = std::fmin(low, table.points[k].value);
    high = std::fmax(high, table.points[k].value);
  }
  if (table.count == 0 || !finite) return 0;
  for (int i = 0; i < kCalLookupSize; ++i) {
    Check(table.lookup[i] >= low && table.lookup[i] <= high, "a lookup value outside the points' values");
  }
  return 0;
}
