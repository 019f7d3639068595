// The process-wide data store, while the callers of the old free functions
// are moved over to a GameData of their own (gamedata/game_data.h): the one
// GameData of the process that StoreData() reaches, and its start and end.
// Transitional: it goes once no caller reaches for it.
#pragma once

#include <string>

namespace zenomap {

struct GameData;

// Ends a previous start, creates an empty clean-up registry, prints the
// banner once per process (directly to standard output, not into the log)
// and creates a fresh GameData (every table empty, the host options zero)
// that knows the data directory the store before it named already.
// The caller then sets the host options to their defaults (SetAllDefaults).
void DataStoreInit();

// The banner is not printed by any later DataStoreInit of this process. For
// tools whose standard output carries data (records, tables) rather than a
// run's messages.
void SkipDataStoreBanner();

// Drops the files kept in memory (core/kept_files.h), runs the registered
// clean-ups, last first, and frees the GameData; the clean-ups and the
// GameData only when the store was started.
void DataStoreExit();

// A library whose code takes its GameData as a parameter builds with
// ZENOMAP_NO_STORE_COMPAT (its CMakeLists), so that it cannot reach the
// process-wide one below or the wrappers of gamedata/store_compat.h.
#ifndef ZENOMAP_NO_STORE_COMPAT
// The GameData between DataStoreInit and DataStoreExit.
// REQUIRES: the store is started (else AssertionFailed).
GameData& StoreData();
bool DataStoreStarted();
// The data directory named so far while no store is started, for a look at
// a global file before the first start.
std::string& DataDirectoryNotedBetweenStores();
#endif

}  // namespace zenomap
