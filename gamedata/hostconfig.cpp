/*
 * Keeps the single host configuration block in file-local storage; it must be created before it is
 * fetched or freed, and freed before it is created again.
 */
#include "gamedata/hostconfig.h"

#include <memory>

#include "core/messages.h"

namespace zenomap {

namespace {
std::unique_ptr<HostConfig> block;
}

HostConfig& GetHostConfig() {
  ZM_ASSERT(block != nullptr);
  return *block;
}

bool HostConfigExists() { return block != nullptr; }

void CreateHostConfig() {
  ZM_ASSERT(block == nullptr);
  block = std::make_unique<HostConfig>();
}

void FreeHostConfig() {
  ZM_ASSERT(block != nullptr);
  block.reset();
}

}  // namespace zenomap
