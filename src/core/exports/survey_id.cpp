/*
 * Computes a survey's archive identifier. Each record's fields are fed low byte first into a
 * 64-bit FNV-1a hash, and the hash is written out as fixed-width lowercase hexadecimal.
 */
#include "exports/survey_id.h"

#include <algorithm>
#include <cstdint>

namespace orvane {
namespace {

constexpr uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr uint64_t kFnvPrime = 1099511628211ULL;

class Fnv1a {
 public:
  template <typename T>
  void Add(T value) {
    // Widening to uint64_t and taking the low sizeof(T) bytes from the bottom up gives
    // little-endian order on any host. A negative value is sign-extended here, but only its own
    // bytes are hashed.
    auto bits = static_cast<uint64_t>(value);
    for (std::size_t b = 0; b < sizeof(T); ++b) {
      hash_ = (hash_ ^ (bits & 0xFF)) * kFnvPrime;
      bits >>= 8;
    }
  }
  uint64_t Value() const { return hash_; }

 private:
  uint64_t hash_ = kFnvOffset;
};

}  // namespace

std::string SurveyId(const RecordStore& records) {
  // Clamping keeps a bad stored count from reading past the store's arrays.
  const int count = std::clamp(records.count, 0, kStoreCapacity);
  Fnv1a hash;
  hash.Add(static_cast<uint32_t>(count));
  for (int i = 0; i < count; ++i) {
    hash.Add(records.time[i]);
    hash.Add(static_cast<uint32_t>(records.latitude[i]));
    hash.Add(static_cast<uint32_t>(records.longitude[i]));
    for (int c = 0; c < kChannels; ++c) hash.Add(records.reading[c][i]);
    hash.Add(records.flags[i]);
    // Records without REC_INPUT_NUMBER hash a zero byte, so whatever sits in their inputNumber
    // slot cannot change the id.
    hash.Add(records.flags[i] & REC_INPUT_NUMBER ? records.inputNumber[i] : uint8_t{0});
  }
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string id(kSurveyIdLength, '0');
  uint64_t value = hash.Value();
  // Fills from the last digit, four bits at a time: a low nibble of 0xA puts 'a' in id[15].
  // Sixteen digits cover exactly 64 bits.
  for (int d = kSurveyIdLength - 1; d >= 0; --d, value >>= 4) id[d] = kDigits[value & 0xF];
  return id;
}

}  // namespace orvane
