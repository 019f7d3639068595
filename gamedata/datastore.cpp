#include "gamedata/datastore.h"

#include <cstdio>

#include "core/cleanup.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "gamedata/hostconfig.h"

namespace zenomap {

namespace {
bool bannerPending = true;
}

void DataStoreExit() {
  DiscardKeptFiles();
  if (!RunCleanupRegistry()) return;
  ZM_ASSERT(HostConfigExists());
  FreeHostConfig();
}

void SkipDataStoreBanner() { bannerPending = false; }

void DataStoreInit() {
  DataStoreExit();
  CreateCleanupRegistry();
  if (bannerPending) {
    bannerPending = false;
    std::printf("ZORAX Development Kit Version %u.%u\n\n", 4u, 4u);
  }
  ZM_ASSERT(!HostConfigExists());
  CreateHostConfig();
}

}  // namespace zenomap
