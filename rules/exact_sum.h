#pragma once
// Amounts the rules add up or multiply (meld values, bids, counters, scores,
// record totals) are stored in 32-bit fields, but any value a field holds can
// be an option or come from a damaged file. Sums and products of stored values
// are therefore worked out in 64 bits, where they are exact for any 32-bit
// operands, and a result is brought into 32 bits only where it is stored back
// into a 32-bit field: there it becomes the nearest value the field holds.

#include <cstdint>
#include <limits>

inline constexpr int32_t Saturate32(int64_t value) {
  constexpr int64_t kLowest = std::numeric_limits<int32_t>::min();
  constexpr int64_t kHighest = std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(value < kLowest ? kLowest : value > kHighest ? kHighest : value);
}
