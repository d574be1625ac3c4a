#include "base/state_word.h"

namespace orvane {

std::atomic<uint32_t> gStateWord{0};

}  // namespace orvane
