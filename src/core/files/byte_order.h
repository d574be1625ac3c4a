#pragma once
// Little-endian fields of the calibration and data files and the capture journal, whatever
// the host's order, and their fixed-size text fields.
// On a little-endian host each field is one plain load or store, which the record loops
// of the data file depend on for their speed.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace orvane {

template <typename T>
T ByteSwap(T v) {
  static_assert(sizeof v == 2 || sizeof v == 4 || sizeof v == 8);
  if constexpr (sizeof v == 2) {
    return static_cast<T>(__builtin_bswap16(v));
  } else if constexpr (sizeof v == 4) {
    return static_cast<T>(__builtin_bswap32(v));
  } else {
    return static_cast<T>(__builtin_bswap64(v));
  }
}

template <typename T>
T GetLe(const uint8_t* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = ByteSwap(v);
  return v;
}

template <typename T>
void PutLe(uint8_t* p, T v) {
  if constexpr (std::endian::native == std::endian::big) v = ByteSwap(v);
  std::memcpy(p, &v, sizeof v);
}

inline uint32_t GetLe32(const uint8_t* p) { return GetLe<uint32_t>(p); }
inline int32_t GetLe32Signed(const uint8_t* p) { return static_cast<int32_t>(GetLe<uint32_t>(p)); }
inline int16_t GetLe16Signed(const uint8_t* p) { return static_cast<int16_t>(GetLe<uint16_t>(p)); }
inline float GetLeFloat(const uint8_t* p) { return std::bit_cast<float>(GetLe<uint32_t>(p)); }

inline void PutLe16(uint8_t* p, uint16_t v) { PutLe(p, v); }
inline void PutLe32(uint8_t* p, uint32_t v) { PutLe(p, v); }
inline void PutLe64(uint8_t* p, uint64_t v) { PutLe(p, v); }
inline void PutLeFloat(uint8_t* p, float v) { PutLe(p, std::bit_cast<uint32_t>(v)); }

// A text field: the text up to its NUL (cut to fit the field), then zeros to the field's
// end.
inline void PutTextField(uint8_t* out, const char* text, std::size_t field) {
  const std::size_t length = strnlen(text, field - 1);
  std::memcpy(out, text, length);
  std::memset(out + length, 0, field - length);
}

// A text field read back is sound when its NUL lies within it.
inline bool HasNul(const uint8_t* field, std::size_t size) { return std::memchr(field, 0, size) != nullptr; }

}  // namespace orvane
