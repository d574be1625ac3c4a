#include "base/clock.h"

#include <ctime>

namespace orvane {

uint32_t CurrentTime() { return static_cast<uint32_t>(std::time(nullptr)); }

}  // namespace orvane
