// Start and end of the game data store: the clean-up registry of its tables,
// the host configuration block and the banner.
#pragma once

namespace zenomap {

// Ends a previous start, creates an empty clean-up registry, prints the
// banner once per process (directly to standard output, not into the log)
// and creates the zero-filled host configuration block. The caller then sets
// the host options to their defaults (SetAllDefaults).
void DataStoreInit();

// The banner is not printed by any later DataStoreInit of this process. For
// tools whose standard output carries data (records, tables) rather than a
// run's messages.
void SkipDataStoreBanner();

// Drops the files kept in memory (core/kept_files.h), runs the registered
// clean-ups, last first, and frees the host configuration block; the
// clean-ups and the block only when the store was started.
void DataStoreExit();

}  // namespace zenomap
