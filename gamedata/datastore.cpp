/*
 * Starts and ends the one GameData behind StoreData; a start first runs the end, so a repeated
 * start replaces the old store.
 */
#include "gamedata/datastore.h"

#include <memory>

#include "core/cleanup.h"
#include "core/kept_files.h"
#include "core/messages.h"
#include "gamedata/game_data.h"

namespace zenomap {

namespace {
std::unique_ptr<GameData> store;
}  // namespace

void DataStoreExit() {
  DiscardKeptFiles();
  // Clean-ups run before the reset, while the store still exists.
  if (!RunCleanupRegistry()) return;
  ZM_ASSERT(store != nullptr);
  store.reset();
}

void DataStoreInit() {
  DataStoreExit();
  CreateCleanupRegistry();
  ZM_ASSERT(store == nullptr);
  store = std::make_unique<GameData>();
}

GameData& StoreData() {
  ZM_ASSERT(store != nullptr);
  return *store;
}

}  // namespace zenomap
