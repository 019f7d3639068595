// The process-wide data store, while the tests, fuzz targets and benchmarks
// that reach for it are moved over to a GameData of their own
// (gamedata/game_data.h): the one GameData of the process that StoreData()
// reaches, and its start and end. The programs own their GameData.
// Transitional: it goes once no caller reaches for it.
#pragma once

namespace zenomap {

struct GameData;

// Ends a previous start, creates an empty clean-up registry and a fresh
// GameData (every table empty, the host options zero). The caller then sets
// the host options to their defaults (SetAllDefaults).
void DataStoreInit();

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
#endif

}  // namespace zenomap
