#pragma once
// What the Chart window shows.

#include <cstdint>

namespace orvane {

struct ChartView {
  int32_t channel;       // 0-based
  int32_t markedRecord;  // -1 for none
};

}  // namespace orvane
