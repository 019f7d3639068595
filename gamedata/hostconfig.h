// Storage of the host configuration options (the data store's global-data
// block). The option table, defaults and the zconfig.src reader live in
// settings/zconfig; the store only holds the values.
#pragma once

#include <cstdint>

// One field per host option, named by the option.
struct HostConfig {
  int32_t Placeholder = 0;  // replaced by the option fields
};

// The block exists between DataStoreInit and DataStoreExit.
// REQUIRES: the block exists (else AssertionFailed).
HostConfig& GetHostConfig();
bool HostConfigExists();

// Used by DataStoreInit and DataStoreExit only.
void CreateHostConfig();  // REQUIRES: no block yet
void FreeHostConfig();    // REQUIRES: a block
