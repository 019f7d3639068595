/*
 * Draws bounded numbers by dividing a 16-bit state and redrawing whatever lands too high.
 */
#include "gamedata/store_random.h"

#include "core/messages.h"

namespace zenomap {

uint16_t StoreRandom::Below(uint16_t n) {
  ZM_ASSERT(n >= 1);
  const uint16_t divisor = static_cast<uint16_t>(65535u / n);
  for (;;) {
    state_ = static_cast<uint16_t>(state_ * 25173u + 13849u);
    // With n = 10 the divisor is 6553, so states from 65530 up give 10 and are redrawn.
    uint16_t candidate = static_cast<uint16_t>(state_ / divisor);
    if (candidate < n) return candidate;
  }
}

}  // namespace zenomap
