/*
 * Keeps the clean-up functions in a fixed array used as a stack: registering pushes, running pops
 * until it is empty. CreateCleanupRegistry must come before the first registration.
 */
#include "core/cleanup.h"

#include <array>

#include "core/messages.h"

namespace zenomap {

namespace {

bool registryExists = false;
std::array<CleanupFunction, kMaxCleanups> registry{};
int registered = 0;

}  // namespace

int RegisterCleanup(CleanupFunction function) {
  ZM_ASSERT(registryExists);
  ZM_ASSERT(registered < kMaxCleanups);
  ZM_ASSERT(function != nullptr);
  registry[registered++] = function;
  return registered;
}

void CreateCleanupRegistry() {
  RunCleanupRegistry();
  registry.fill(nullptr);
  registered = 0;
  registryExists = true;
}

bool RunCleanupRegistry() {
  if (!registryExists) return false;
  // The count drops before each call, so a function sees those still pending.
  while (registered > 0) {
    --registered;
    CleanupFunction function = registry[registered];
    registry[registered] = nullptr;
    function();
  }
  // Cleared only after the loop, so a running clean-up may still register another function, which
  // the loop then calls next.
  registryExists = false;
  return true;
}

bool CleanupRegistryExists() { return registryExists; }
int CleanupCount() { return registered; }

}  // namespace zenomap
