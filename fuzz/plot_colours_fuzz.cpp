// "Colours.txt" through its public entry point, LoadPlotColours, on any text: it reads,
// and reading the same file twice gives the same plot style.

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "fuzz_support.h"
#include "views/plot_style.h"
#include "views/view_state.h"

using namespace orvane;
using namespace orvane::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  static const std::string file = ScratchPath("Colours.txt");
  WriteFile(file, data, size);
  Check(LoadPlotColours() == 0, "an existing colours file was not read");
  const PlotStyle first = gViews.plotStyle;
  Check(LoadPlotColours() == 0, "an existing colours file was not read the second time");
  Check(std::memcmp(&first, &gViews.plotStyle, sizeof first) == 0, "reading the file twice gave two styles");
  return 0;
}
