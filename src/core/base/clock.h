#pragma once

#include <cstdint>

namespace orvane {

// The calendar time in seconds since 1970, as records and the recording header hold it.
uint32_t CurrentTime();

}  // namespace orvane
