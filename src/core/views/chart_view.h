#pragma once
// What the Chart window shows.

#include <cstdint>

namespace orvane {

struct ChartView {
  int32_t channel;  // 0-based
};

}  // namespace orvane
