#pragma once
// Texts of the record store.

namespace orvane::text {

constexpr const char* kDataBufferFullStatus = "Data buffer full\n";
constexpr const char* kDataBufferFullBox = "Data Buffer full";

}  // namespace orvane::text
