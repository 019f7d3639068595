// The data store's own small generator, used only for the mask bytes of the
// game header's password fields. Never reseeded: a fresh one gives the same
// sequence in every run.
#pragma once

#include <cstdint>

namespace zenomap {

class StoreRandom {
 public:
  // REQUIRES: n >= 1 (else AssertionFailed). Returns 0..n-1. Before each
  // candidate the 16-bit state steps to (state * 25173 + 13849) mod 65536;
  // the candidate is state div (65535 div n), kept once it is below n.
  uint16_t Below(uint16_t n);

 private:
  uint16_t state_ = 1;
};

}  // namespace zenomap
