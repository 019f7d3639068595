// The data store's own small generator, used only for the mask bytes of the
// game header's password fields. Never reseeded: its sequence is the same in
// every run.
#pragma once

#include <cstdint>

namespace zenomap {

// REQUIRES: n >= 1 (else AssertionFailed). Returns 0..n-1. Before each
// candidate the 16-bit state steps to (state * 25173 + 13849) mod 65536;
// the candidate is state div (65535 div n), kept once it is below n.
uint16_t StoreRandomBelow(uint16_t n);
// Back to the start value 1 (tests only).
void ResetStoreRandom();

}  // namespace zenomap
