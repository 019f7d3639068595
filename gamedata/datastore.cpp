#include "gamedata/datastore.h"

#include <cstdio>
#include <memory>
#include <string>

#include "core/cleanup.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"

namespace zenomap {

namespace {
bool bannerPending = true;
std::unique_ptr<GameData> store;
// The data directory already named, carried from one store to the next:
// a tool that starts the store for every game names it once per process.
std::string dataDirectoryNoted;
}  // namespace

void DataStoreExit() {
  DiscardKeptFiles();
  if (!RunCleanupRegistry()) return;
  ZM_ASSERT(store != nullptr);
  dataDirectoryNoted = store->DataDirectoryNoted;
  store.reset();
}

void SkipDataStoreBanner() { bannerPending = false; }

void DataStoreInit() {
  DataStoreExit();
  CreateCleanupRegistry();
  if (bannerPending) {
    bannerPending = false;
    std::printf("ZORAX Development Kit Version %u.%u\n\n", 4u, 4u);
  }
  ZM_ASSERT(store == nullptr);
  store = std::make_unique<GameData>();
  store->DataDirectoryNoted = dataDirectoryNoted;
}

GameData& StoreData() {
  ZM_ASSERT(store != nullptr);
  return *store;
}

bool DataStoreStarted() { return store != nullptr; }

std::string& DataDirectoryNotedBetweenStores() { return dataDirectoryNoted; }

}  // namespace zenomap
