#pragma once
// Little-endian fields of the calibration and data files, whatever the host's order.

#include <bit>
#include <cstdint>

namespace orvane {

inline uint32_t GetLe32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}
inline int32_t GetLe32Signed(const uint8_t* p) { return static_cast<int32_t>(GetLe32(p)); }
inline int16_t GetLe16Signed(const uint8_t* p) { return static_cast<int16_t>(p[0] | p[1] << 8); }
inline float GetLeFloat(const uint8_t* p) { return std::bit_cast<float>(GetLe32(p)); }

inline void PutLe32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void PutLe16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutLeFloat(uint8_t* p, float v) { PutLe32(p, std::bit_cast<uint32_t>(v)); }

}  // namespace orvane
