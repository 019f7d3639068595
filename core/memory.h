// Allocation wrappers: an exhausted heap becomes an orderly stop, so callers
// never see an empty result.
#pragma once

#include <cstddef>

namespace zenomap {

// Zero-filled block of count * size bytes.
void* MemCalloc(std::size_t count, std::size_t size);
// A null block is ignored.
void MemFree(void* block);

// Routes failures of operator new (and so of the standard containers) into
// the same stop: "out of memory" the first time, the three-line notice after.
void InstallOutOfMemoryHandler();

}  // namespace zenomap
