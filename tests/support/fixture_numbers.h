// A small xorshift generator for making test cases only, apart from the
// generator under test, so that building a case draws nothing from it.
#pragma once

#include <cstdint>

namespace zenomap {

struct FixtureNumbers {
  uint64_t state;  // REQUIRES: not 0
  // A number 0..n-1. REQUIRES: n > 0.
  uint32_t Below(uint32_t n) {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return static_cast<uint32_t>(state % n);
  }
};

}  // namespace zenomap
