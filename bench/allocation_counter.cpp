/*
 * Replaces the global operator new and delete with malloc and free, raising a counter on each call
 * of new.
 */
#include "bench/allocation_counter.h"

#include <cstdlib>
#include <new>

namespace zenomap {

namespace {

int64_t allocations = 0;

}  // namespace

int64_t AllocationCount() { return allocations; }

}  // namespace zenomap

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
  ++zenomap::allocations;
  // malloc(0) may return null, which would look like exhausted memory.
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }
