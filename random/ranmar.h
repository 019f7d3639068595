// The generator behind every random decision: the lagged-Fibonacci RANMAR
// generator of Marsaglia and Zaman with its initialisation RMARIN, exactly as
// published, seeded once per run from one integer.
//
// Every value of the published generator is a multiple of 2^-24 in [0, 1),
// so the generator works in integers of 24 bits, where "add 1 when below 0"
// becomes a mask, and it works out the values a block at a time. A draw
// then only takes the next value of the block: it has no branch on the
// random data and costs a few instructions. The sequence is the published
// one, value for value.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace zenomap {

// Fills the generator's table from the seed pair. Returns 0, or 1 (table
// unchanged, two lines printed on standard output) when ij is outside
// 0..31328 or kl outside 0..30081.
int RMARIN(int32_t ij, int32_t kl);

// Valid seeds: 0 .. kMaxSeed.
constexpr int32_t kMaxSeed = 942408895;

// RMARIN(seed mod 31328, seed div 31328), both truncating toward zero.
// Returns RMARIN's result.
int SeedRandom(int32_t seed);

// A seed formed from the local time of day and the day of the year.
int32_t TimeSeed();
// The same formula for given clock values (tm fields: seconds 0..60,
// minutes 0..59, hours 0..23, day of year 0..365).
int32_t TimeSeedFor(int seconds, int minutes, int hours, int dayOfYear);

namespace ranmar_detail {

// The generator's next values in units of 2^-24, taken from next up to end.
struct ValuesAhead {
  const int32_t* next;
  const int32_t* end;
};
extern ValuesAhead gAhead;

// Works out the next block of values and points ahead at it.
void FillValuesAhead();

inline int32_t NextValue() {
  if (gAhead.next == gAhead.end) FillValuesAhead();
  return *gAhead.next++;
}

}  // namespace ranmar_detail

// Next uniform value u, 0 <= u < 1, a multiple of 2^-24.
inline double RANMAR() { return ranmar_detail::NextValue() * 0x1p-24; }

// The integer part of RANMAR() * n, truncated toward zero: 0..n-1 for n >= 1,
// 0 for n = 0, a value in (n, 0] for negative n. Below 2^29 the product of
// the 24-bit value and n is exact in integers; beyond, and for negative n,
// it is the rounded product of RANMAR() * n (scaling n by 2^-24 is exact).
// The choice depends on n only, never on the drawn value.
inline int32_t RandomBelow(int32_t n) {
  const int32_t value = ranmar_detail::NextValue();
  if (static_cast<uint32_t>(n) < (1u << 29)) return static_cast<int32_t>((int64_t{value} * n) >> 24);
  return static_cast<int32_t>(value * (0x1p-24 * static_cast<double>(n)));
}

// REQUIRES: 0 <= n < 2^29, limit >= 0. Draws RandomBelow(n) until
// accept(value) holds, at most limit times; value then holds the accepted
// draw. Returns the number of draws refused before it, or limit when every
// draw was refused. The draws are those of a loop of RandomBelow(n), in the
// same order; the loop keeps the block pointer and its bound in registers
// and counts with the pointer alone.
template <typename Accept>
inline int32_t DrawUntilAccepted(int32_t n, int32_t limit, Accept&& accept, int32_t& value) {
  using ranmar_detail::gAhead;
  int32_t refused = 0;
  while (refused < limit) {
    if (gAhead.next == gAhead.end) ranmar_detail::FillValuesAhead();
    const int32_t* const first = gAhead.next;
    const int32_t* const stop = first + std::min<std::ptrdiff_t>(gAhead.end - first, limit - refused);
    for (const int32_t* next = first; next != stop; ++next) {
      const auto drawn = static_cast<int32_t>((int64_t{*next} * n) >> 24);
      if (accept(drawn)) {
        gAhead.next = next + 1;
        value = drawn;
        return refused + static_cast<int32_t>(next - first);
      }
    }
    gAhead.next = stop;
    refused += static_cast<int32_t>(stop - first);
  }
  return limit;
}

}  // namespace zenomap
