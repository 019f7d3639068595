/*
 * Draws bounded numbers from one state shared by all callers, so each result depends on the draws
 * before it.
 */
#include "gamedata/store_random.h"

#include "core/messages.h"

namespace zenomap {

namespace {
uint16_t storeRandomState = 1;
}

uint16_t StoreRandomBelow(uint16_t n) {
  ZM_ASSERT(n >= 1);
  // For n = 10 the divisor is 6553: state 39022 gives 5, while 65530 gives 10 and is drawn again.
  const uint16_t divisor = static_cast<uint16_t>(65535u / n);
  for (;;) {
    storeRandomState = static_cast<uint16_t>(storeRandomState * 25173u + 13849u);
    uint16_t candidate = static_cast<uint16_t>(storeRandomState / divisor);
    if (candidate < n) return candidate;
  }
}

void ResetStoreRandom() { storeRandomState = 1; }

}  // namespace zenomap
